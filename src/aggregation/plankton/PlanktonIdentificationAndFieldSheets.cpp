// The plankton identification result record (the samples and their
// identified taxa) and the plankton field survey sheet (one row per district
// and round with the project header, staff and the samplings of both
// classes). Every value of a statement is bound.

#include "aggregation/plankton/PlanktonSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/ValueFormat.h"
#include "aggregation/plankton/PlanktonListFrame.h"
#include "foundation/ErrorBox.h"
#include "foundation/MeasureTexts.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <QHash>
#include <optional>

namespace fendle {

// ---------------------------------------------------------------------------
// Identification result record

int Hensyu_Ptn_DoteiKekka_1(int32_t code, const QString& table, PtnSampleList& samples)
{
    // Entry 0 is a placeholder, so samples count from 1 and Hensyu_Ptn_DoteiKekka_2 starts its
    // loop there. A project without samples leaves just the placeholder, and the second table then
    // gets no rows.
    samples.assign(1, PtnSampleEntry{});
    const QString query = QStringLiteral("Q_プランクトン_同定結果記録票_1");
    PtnListWriter w(code, table, QStringLiteral("Hensyu_Ptn_DoteiKekka_1"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        // The sort order fixes both 出力順 and the order of the samples list, so the second table
        // follows the same sequence of samples as the first.
        if (!w.openSource(query,
                          QStringLiteral("SELECT * FROM [Q_プランクトン_同定結果記録票_1] WHERE 業務コード=? ORDER BY 区分,調査地区,調査回,採集番号"),
                          {Value(code)})) {
            w.closeAll();
            return -1;
        }
        Recordset& src = w.src();
        for (int32_t u = 1; !src.Eof(); src.MoveNext(), ++u) {
            Recordset& dst = w.add();
            dst.Fields(QStringLiteral("出力順")) = Value(u);
            // These columns have the same name in source and target and are copied unchanged. The
            // ones after the loop are renamed or, for the date, put together from two source
            // columns.
            for (const char16_t* c : {u"区分", u"調査地区", u"地区番号", u"地区名", u"調査回", u"採集番号", u"調査方法コード", u"計数方法コード", u"計数方法"}) {
                const QString col = QString::fromUtf16(c);
                dst.Fields(col) = src.Fields(col).Value();
            }
            dst.Fields(QStringLiteral("調査年月日")) =
                Value(FormatSyuDayRange(src.Fields(QStringLiteral("調査年月日1")).Value(), src.Fields(QStringLiteral("調査年月日2")).Value()));
            dst.Fields(QStringLiteral("調査方法")) = src.Fields(QStringLiteral("プランクトン調査方法")).Value();
            dst.Fields(QStringLiteral("採水層")) = src.Fields(QStringLiteral("試料採取深1")).Value();
            w.store();
            // The second table's query filters by district, round and sampling number. 区分 is kept
            // only to be copied into its rows.
            samples.push_back(PtnSampleEntry{src.Fields(QStringLiteral("区分")).Lng(), src.Fields(QStringLiteral("調査地区")).Lng(),
                                             src.Fields(QStringLiteral("調査回")).Lng(), src.Fields(QStringLiteral("採集番号")).Lng()});
            // A cancel ends the writer with 0, which stays distinct from 1 for a finished table
            // and -1 for a failure.
            if (!w.goOn(u)) return 0;
        }
        w.closeAll();
        return 1;
    });
}

// Writes the taxa of each sample that Hensyu_Ptn_DoteiKekka_1 collected, so it has to run after
// it. The samples are queried one at a time and their taxa gathered before any row is written,
// because the numbering needs the whole list of a sample.
int Hensyu_Ptn_DoteiKekka_2(int32_t code, const QString& table, const PtnSampleList& samples, const GyomuMokList& catalogue)
{
    const QString query = QStringLiteral("Q_プランクトン_同定結果記録票_2");
    PtnListWriter w(code, table, QStringLiteral("Hensyu_Ptn_DoteiKekka_2"));
    if (!w.openTarget()) return -1;
    return w.run([&] {
        // Both variables outlive the loop because readEntry updates them across all samples. A
        // failure in one entry query therefore still shows in the value returned at the end.
        int result = 1;
        long count = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            const PtnSampleEntry& e = samples[i];
            GyomuMokList found;
            const bool goOn = w.readEntry(
                query,
                QStringLiteral("SELECT * FROM [Q_プランクトン_同定結果記録票_2] WHERE 業務コード=? AND 調査地区=? AND 調査回=? "
                               "AND 採集番号=? AND 目録階層コード IS NOT NULL ORDER BY 業務コード,調査地区,調査回,採集番号,入力順2,入力順1"),
                {Value(code), Value(e.調査地区), Value(e.調査回), Value(e.採集番号)}, result, count, [&](Recordset& src) {
                    // The result is a position in the catalogue, or negative for a taxon the
                    // catalogue lacks. Such a row is dropped and takes no number.
                    const long p = FindGyomuMokRow(catalogue, src.Fields(QStringLiteral("目録階層コード")).Lng(),
                                                   src.Fields(QStringLiteral("種コード")).Lng());
                    if (p < 0) return;
                    // This is a copy, so the total and remark of one sample never reach the shared
                    // catalogue or the next sample.
                    GyomuMokRecord r = catalogue[static_cast<size_t>(p)];
                    r.total = src.Fields(QStringLiteral("個体数の合計")).Lng();
                    r.備考 = src.Fields(QStringLiteral("備考")).StrOr();
                    found.push_back(std::move(r));
                });
            if (!goOn) return 0;
            if (found.empty()) continue;
            // With false the taxa are numbered as they stand, so 入力順2, 入力順1 of the query decides
            // their place on the record. The linked lists pass true to have them sorted.
            NumberGyomuMokData(found, false);
            for (size_t p = 0; p < found.size(); ++p) {
                const GyomuMokRecord& r = found[p];
                Recordset& dst = w.add();
                dst.Fields(QStringLiteral("区分")) = Value(e.区分);
                dst.Fields(QStringLiteral("調査地区")) = Value(e.調査地区);
                dst.Fields(QStringLiteral("調査回")) = Value(e.調査回);
                dst.Fields(QStringLiteral("採集番号")) = Value(e.採集番号);
                // The output order restarts with each sample: the taxon at p = 0 gets 1, the next
                // one 2. It is unique only together with the sample's key columns.
                dst.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(p + 1));
                dst.Fields(QStringLiteral("目録階層コード")) = Value(static_cast<int16_t>(r.目録階層コード));
                dst.Fields(QStringLiteral("種コード")) = Value(GetMokLevelCode(r));
                dst.Fields(QStringLiteral("No")) = Value(r.numberText);
                dst.Fields(QStringLiteral("門名")) = Value(r.門名);
                dst.Fields(QStringLiteral("綱名")) = Value(r.綱名);
                dst.Fields(QStringLiteral("目名")) = Value(r.目名);
                dst.Fields(QStringLiteral("科名")) = Value(r.科名);
                dst.Fields(QStringLiteral("種名")) = Value(r.種名);
                dst.Fields(QStringLiteral("個体数")) = Value(r.total);
                dst.Fields(QStringLiteral("備考")) = Value(r.備考);
                w.store();
            }
        }
        w.closeAll();
        return result;
    });
}

// Builds the two tables of the record through RunHensyuTableFamily. The samples list lives here
// and is captured by reference, so what member 1 stores is what member 2 loops over. Member 1 must
// therefore come first.
int Hensyu_Ptn_DoteiKekka(int32_t code, const GyomuMokList& catalogue)
{
    PtnSampleList samples(1);
    return RunHensyuTableFamily(code, QStringLiteral("T_プランクトン_同定結果記録票_"), 2, [&](int n, const QString& table) {
        return n == 1 ? Hensyu_Ptn_DoteiKekka_1(code, table, samples) : Hensyu_Ptn_DoteiKekka_2(code, table, samples, catalogue);
    });
}

// ---------------------------------------------------------------------------
// Field survey sheet

namespace {

// A sampling row of Q_プランクトン_植物 / _動物.
struct PtnHouhoRow {
    // A Null code is read as 0. That value matches no layer in setLayer and no method in foldZoo,
    // so it selects none of their slots.
    int32_t method = 0, layer = 0;
    QString name, equipment, depth, volume;
};

// Null and empty values are caught first, so CStr converts only values that have content.
QString textNz(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

PtnHouhoRow houhoRow(Recordset& rs)
{
    PtnHouhoRow r;
    r.method = rs.Fields(QStringLiteral("調査方法コード")).LngOr(0);
    r.layer = rs.Fields(QStringLiteral("採取層コード")).LngOr(0);
    r.name = textNz(rs.Fields(QStringLiteral("プランクトン調査方法")).Value());
    r.equipment = textNz(rs.Fields(QStringLiteral("使用機材")).Value());
    r.depth = textNz(rs.Fields(QStringLiteral("試料採取深1")).Value());
    r.volume = textNz(rs.Fields(QStringLiteral("試料採取量1")).Value());
    return r;
}

// Layer 1 fills the surface slots and layer 2 the half-depth slots; another layer changes nothing.
// A second row for the same layer replaces the values of the first.
void setLayer(PtnHouhoEntry& e, const PtnHouhoRow& r, int layer)
{
    if (layer == 1) {
        e.surfaceDepth = r.depth;
        e.surfaceVolume = r.volume;
    } else if (layer == 2) {
        e.halfDepth = r.depth;
        e.halfVolume = r.volume;
    }
}

// Phytoplankton: each row adds an entry with its method name and equipment;
// entry 0's depth and volume slots take every row's values.
void foldPhyto(const std::vector<PtnHouhoRow>& rows, std::vector<PtnHouhoEntry>& list)
{
    // Entry 0 exists even without rows, because setLayer below and the sheet's s[0] use it
    // unchecked.
    list.assign(1, PtnHouhoEntry{});
    for (size_t k = 0; k < rows.size(); ++k) {
        const PtnHouhoRow& r = rows[k];
        // The first row reuses the placeholder, so three rows give three entries.
        if (k >= list.size()) list.emplace_back();
        list[k].method1 = r.name;
        list[k].equipment1 = r.equipment;
        // Only method 1 is split by layer; any other method goes to the surface slots. Method 1
        // with layer 2 and depth 10 sets halfDepth to 10, while method 2 with layer 2 and depth 3
        // sets surfaceDepth to 3.
        setLayer(list[0], r, r.method == 1 ? r.layer : 1);
    }
}

// Zooplankton: every row writes into entry 0, method 1 into its layer's
// slots, method 2 into the method-2 slots.
void foldZoo(const std::vector<PtnHouhoRow>& rows, std::vector<PtnHouhoEntry>& list)
{
    list.assign(1, PtnHouhoEntry{});
    for (const PtnHouhoRow& r : rows) {
        // The list grows by one for each row although the values go to entry 0, so two rows leave
        // three entries of which the last two are blank.
        list.emplace_back();
        // The reference is taken after emplace_back, which may move the entries and would leave an
        // earlier reference dangling.
        PtnHouhoEntry& e = list[0];
        if (r.method == 1) {
            e.method1 = r.name;
            e.equipment1 = r.equipment;
            setLayer(e, r, r.layer);
        } else if (r.method == 2) {
            e.method2 = r.name;
            e.equipment2 = r.equipment;
            e.method2Depth = r.depth;
            e.method2Volume = r.volume;
        }
    }
}

using PtnRoundKey = QPair<int32_t, int32_t>;

// The rows of a lookup source for the project (one district and round when
// round is given), grouped by district and round in the table's key order.
template <typename Row, typename Read>
QHash<PtnRoundKey, std::vector<Row>> readByRound(DatabasePtr& db, const QString& source, const QString& order, int32_t code,
                                                  const std::optional<PtnRoundKey>& one, Read read)
{
    QHash<PtnRoundKey, std::vector<Row>> out;
    // The placeholders are filled by position, so the values must be added in the order of the
    // clauses: project, then district, then round.
    SqlParams params = {Value(code)};
    // Table and column names cannot be bound as parameters and are joined into the text. The
    // callers here pass constants for them.
    QString sql = QStringLiteral("SELECT * FROM [") + source + QStringLiteral("] WHERE 業務コード=?");
    if (one) {
        sql += QStringLiteral(" AND 調査地区=? AND 調査回=?");
        params.emplace_back(Value(one->first));
        params.emplace_back(Value(one->second));
    }
    sql += QStringLiteral(" ORDER BY ") + order;
    RecordsetPtr rs;
    // A database that is not there or a failed open gives an empty map, which the callers cannot
    // tell from a project without rows.
    if (!db || !OpenRecordsetDb(db, source, rs, sql, true, kRsReadOnly, params)) return out;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            const Field d = rs->Fields(QStringLiteral("調査地区"));
            const Field r = rs->Fields(QStringLiteral("調査回"));
            // A row without a district or round has no key to be filed under and is passed over.
            if (d.IsNull() || r.IsNull()) continue;
            // Rows are appended as read, so each group keeps the order of the statement. The folds
            // depend on it, since later rows overwrite earlier ones.
            out[qMakePair(d.Lng(), r.Lng())].push_back(read(*rs));
        }
    } catch (const VbError& e) {
        // After an error the rows read so far are still returned, and control goes on to the
        // CloseRecordset below.
        ShowErrorMessage(e.info(), QString());
    }
    CloseRecordset(rs);
    return out;
}

TantoEntry tantoRow(Recordset& rs)
{
    return TantoEntry{textNz(rs.Fields(QStringLiteral("氏名")).Value()), textNz(rs.Fields(QStringLiteral("所属")).Value())};
}

// The sheet has room for three people, so the order decides who appears. The closing rowid settles
// ties in the columns before it and keeps the choice the same from run to run.
const QString kStaffOrder = QStringLiteral("調査地区, 調査回, 整列番号, テーブル番号, rowid");
const QString kHouhoOrder = QStringLiteral("調査地区, 調査回, 採集番号");

// Guarantees at least one entry: a round without staff gets a single blank one, which PtnStaffText
// turns into empty text.
void tantoList(std::vector<TantoEntry> rows, std::vector<TantoEntry>& list)
{
    list = std::move(rows);
    if (list.empty()) list.emplace_back();
}

}  // namespace

// An entry without a name gives empty text even when it has an affiliation, so no bare brackets
// are printed.
QString PtnStaffText(const TantoEntry& e)
{
    return e.氏名.isEmpty() ? QString() : e.氏名 + u'(' + e.所属 + u')';
}

// Joins the value and its unit without a space: 7.5 with mg/L becomes "7.5mg/L". Text that is not
// a number is suppressed, not passed through.
QString PtnQualityText(const Value& v, const QString& unit)
{
    if (v.isNullOrEmpty() || !vb::IsNumeric(v)) return QString();
    return vb::CStr(v) + unit;
}

void Get_Ptn_TantoList(int32_t code, int32_t district, int32_t round, std::vector<TantoEntry>& list)
{
    // The key is used twice: it narrows the query and then picks the group out of the map. When
    // the round has no rows, value gives an empty vector.
    const auto key = qMakePair(district, round);
    tantoList(readByRound<TantoEntry>(AppDb.InputDb, QStringLiteral("T_調査担当者一覧"), kStaffOrder, code, key, tantoRow).value(key), list);
}

void Get_Ptn_SHouho(int32_t code, int32_t district, int32_t round, std::vector<PtnHouhoEntry>& list)
{
    const auto key = qMakePair(district, round);
    // The samplings come from SyukeiDb, while the staff list above is read from InputDb.
    foldPhyto(readByRound<PtnHouhoRow>(AppDb.SyukeiDb, QStringLiteral("Q_プランクトン_植物"), kHouhoOrder, code, key, houhoRow).value(key), list);
}

void Get_Ptn_DHouho(int32_t code, int32_t district, int32_t round, std::vector<PtnHouhoEntry>& list)
{
    const auto key = qMakePair(district, round);
    foldZoo(readByRound<PtnHouhoRow>(AppDb.SyukeiDb, QStringLiteral("Q_プランクトン_動物"), kHouhoOrder, code, key, houhoRow).value(key), list);
}

// Describes the sheet to RunSheetProcedure and supplies two callbacks for its rows: before fills
// the header, date, staff and sampling columns, after the formatted readings.
int Hensyu_Ptn_Genticyosa(int32_t code)
{
    SheetProcedure p;
    p.tag = QStringLiteral("Hensyu_Ptn_Genticyosa");
    p.source = QStringLiteral("Q_プランクトン_現地調査票");
    p.sourceOrder = QStringLiteral("業務コード,調査地区,調査回");
    p.target = QStringLiteral("T_プランクトン_現地調査票");
    // the staff and samplings of the project, read once
    const auto none = std::optional<PtnRoundKey>();
    // Without a key the filter on district and round is dropped and the map holds the whole
    // project. Each sheet row then costs three lookups instead of three queries.
    const auto staff = readByRound<TantoEntry>(AppDb.InputDb, QStringLiteral("T_調査担当者一覧"), kStaffOrder, code, none, tantoRow);
    const auto phyto = readByRound<PtnHouhoRow>(AppDb.SyukeiDb, QStringLiteral("Q_プランクトン_植物"), kHouhoOrder, code, none, houhoRow);
    const auto zoo = readByRound<PtnHouhoRow>(AppDb.SyukeiDb, QStringLiteral("Q_プランクトン_動物"), kHouhoOrder, code, none, houhoRow);
    // The header is the same for every row. The callback captures it and the maps by reference,
    // which holds because RunSheetProcedure is called before this function returns.
    const GyomuInfo g = HensyuHeaderRecord();
    const auto before = [&](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("KNo")) = Value(g.調査管理番号);
        dst.Fields(QStringLiteral("地方整備局等名")) = Value(g.地整名);
        dst.Fields(QStringLiteral("事務所等名")) = Value(g.事務所名);
        dst.Fields(QStringLiteral("水系名")) = Value(g.水系名);
        dst.Fields(QStringLiteral("ダム名")) = Value(g.ダム名);
        dst.Fields(QStringLiteral("調査年度")) = Value(g.調査年度);
        const Value from = src.Fields(QStringLiteral("距離１")).Value();
        const Value to = src.Fields(QStringLiteral("距離２")).Value();
        // The start distance decides whether there is any text at all. A missing or non-numeric
        // end is passed on as 0, so a start of 1.5 alone calls FormatSyuKmRange with 1.5 and 0.
        dst.Fields(QStringLiteral("ダムサイトからの距離")) =
            Value(from.isNullOrEmpty() || !vb::IsNumeric(from)
                      ? QString()
                      : FormatSyuKmRange(vb::CSng(from), to.isNullOrEmpty() || !vb::IsNumeric(to) ? 0.0f : vb::CSng(to), QString()));
        dst.Fields(QStringLiteral("調査年月日")) =
            Value(DateRangeText(src.Fields(QStringLiteral("調査年月日１")).Value(), src.Fields(QStringLiteral("調査年月日２")).Value()));
        const auto key = qMakePair(src.Fields(QStringLiteral("調査地区")).Lng(), src.Fields(QStringLiteral("調査回")).Lng());
        std::vector<TantoEntry> tanto;
        tantoList(staff.value(key), tanto);
        // every staff column is written: a row of an earlier run never keeps a name
        for (size_t k = 0; k < 3; ++k)
            dst.Fields(QStringLiteral("担当者") + QString::number(k + 1)) = Value(k < tanto.size() ? PtnStaffText(tanto[k]) : QString());
        // Both folds leave at least one entry, so s[0] and d[0] are valid even for a round without
        // samplings.
        std::vector<PtnHouhoEntry> s, d;
        foldPhyto(phyto.value(key), s);
        foldZoo(zoo.value(key), d);
        const PtnHouhoEntry& a = s[0];
        const PtnHouhoEntry& b = d[0];
        // Only entry 0 of either list reaches the sheet. For phytoplankton that means the method
        // and equipment of the first row, with the depths and volumes gathered from all rows.
        const std::pair<const char16_t*, QString> cells[] = {
            {u"調査方法(植物)", a.method1},          {u"使用機材(植物)", a.equipment1},       {u"採取深表層(植物)", a.surfaceDepth},
            {u"採取深1/2水深(植物)", a.halfDepth},   {u"表層(植物)", a.surfaceVolume},        {u"ろ水量1/2水深(植物)", a.halfVolume},
            {u"調査方法(動物1)", b.method1},         {u"使用機材(動物1)", b.equipment1},      {u"採取深表層(動物1)", b.surfaceDepth},
            {u"採取深1/2水深(動物1)", b.halfDepth},  {u"表層(動物1)", b.surfaceVolume},       {u"ろ水量1/2水深(動物1)", b.halfVolume},
            {u"調査方法(動物2)", b.method2},         {u"使用機材(動物2)", b.equipment2},      {u"採取深(動物2)", b.method2Depth},
            {u"ろ水量(動物2)", b.method2Volume}};
        for (const auto& [column, text] : cells) dst.Fields(QString::fromUtf16(column)) = Value(text);
    };
    const auto after = [](Recordset& src, Recordset& dst, long) {
        const Value t = src.Fields(QStringLiteral("気温")).Value();
        // One decimal is always shown, so 5 becomes "5.0". A missing temperature stays Null and is
        // not formatted.
        dst.Fields(QStringLiteral("気温")) = t.isNullOrEmpty() ? Value::null() : Value(vb::Format(t, QStringLiteral("#0.0")));
        dst.Fields(QStringLiteral("調査開始時刻")) = ClockText(src.Fields(QStringLiteral("調査開始時刻")).Value());
        dst.Fields(QStringLiteral("調査終了時刻")) = ClockText(src.Fields(QStringLiteral("調査終了時刻")).Value());
        const std::pair<const char16_t*, const char16_t*> quality[] = {
            {u"表層(Do)", u"mg/L"},          {u"1/2水深(Do)", u"mg/L"},          {u"表層(水温)", u"℃"}, {u"1/2水深(水温)", u"℃"},
            {u"表層(クロロフィルa)", u"μg/L"}, {u"1/2水深(クロロフィルa)", u"μg/L"}, {u"表層(透明度)", u"m"}};
        // A measured 0 keeps its unit; the transparency (a depth) is never 0,
        // so a stored 0 there (older rows) shows nothing.
        for (const auto& [column, unit] : quality) {
            const QString c = QString::fromUtf16(column);
            const Value v = src.Fields(c).Value();
            dst.Fields(c) = Value(c == QStringLiteral("表層(透明度)")
                                      ? NonZeroMeasureText(v, QString::fromUtf16(unit), QString(), NonNumberText::Nothing)
                                      : PtnQualityText(v, QString::fromUtf16(unit)));
        }
    };
    return RunSheetProcedure(code, p, before, after);
}

}  // namespace fendle
