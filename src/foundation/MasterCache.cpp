/*
 * Loads the code tables of the master database into in-memory lists that other code reads by code
 * number. One table of 77 numbered entries drives it: an entry holds the load's description, a
 * function that fills its list and a function that counts the list's rows. LoadMasters runs the
 * entries in order, RunMasterLoad repeats a single one, and ClearMasterCache empties the lists but
 * keeps the entries, so a later load can fill them again. The lists and RegionList are globals
 * shared with the callers, so the two lookups at the end find a name only after loads 3 and 10
 * have run.
 */
#include "foundation/MasterCache.h"

#include "foundation/ListLoader.h"
#include "foundation/Settings.h"

#include <functional>

namespace fendle {

// The load functions and the lookups name this object directly. ClearMasterCache assigns a new
// value to it instead of replacing the object, so its address stays valid for the whole run, while
// references to rows inside its lists do not survive a clear.
MasterCacheListsType MasterCacheLists;

namespace {

using namespace listload;
using L = MasterCacheListsType;
using G = MasterCodeRecord;

// Only info leaves this file, as a copy through MasterLoads. run gives true when the list was
// loaded; both functions look up their list at the moment of the call, so one entry can be run any
// number of times.
struct LoadEntry {
    MasterLoadInfo info;
    std::function<bool()> run;
    std::function<int()> rows;  // the rows its list holds now
};

// Builds the statement from the literals in BuildLoads; the names are joined in without quoting,
// so they must be valid SQL as they stand. Load 56 gives "SELECT * FROM 調査者区分マスタ ORDER BY 整列番号";
// with an empty orderBy the database decides the row order.
QString SelectAll(const QString& table, const QString& orderBy)
{
    QString sql = QStringLiteral("SELECT * FROM ") + table;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    return sql;
}

// One load: the table's statement into a list of MasterCacheLists.
template <class R>
LoadEntry Make(int number, const QString& table, MasterList<R> L::*list, std::vector<ColumnReader<R>> columns,
               const QString& orderBy = QString())
{
    // list is a pointer to a member of MasterCacheListsType, not to a list. It lets one template
    // serve lists of different record types, and the compiler checks that the column readers fit
    // the record type of the list.
    LoadEntry e;
    e.info.number = number;
    e.info.table = table;
    e.info.sql = SelectAll(table, orderBy);
    // The limit between the loads that LoadMasters cannot do without and the rest: 42 is required,
    // 43 is not. Load 1 is not made here and sets its own flag.
    e.info.required = number <= 42;
    // A local copy for the function to capture by value. The function outlives this call, so a
    // reference to e would dangle once e is returned.
    const QString sql = e.info.sql;
    e.run = [table, sql, list, columns = std::move(columns)]() {
        // MasterDb is fetched when the load runs, not when the entry is built, so the entries may
        // exist before the database is open and use whichever one is open at that time. Any result
        // other than kLoaded counts as a failure.
        return LoadRows(AppDb.MasterDb.get(), table, sql, {}, kRsReadOnly, MasterCacheLists.*list, columns) ==
               kLoaded;
    };
    // Rows start at element 1, so the upper bound is also the number of rows.
    e.rows = [list] { return UBound(MasterCacheLists.*list); };
    return e;
}

// The generic code record: Code, Name and Remark, the two sub-codes and the flags.
ColumnReader<G> GCode(const QString& c) { return Code(c, &G::Code); }
// These short forms tie a column to a fixed field of the generic record. A load that leaves one
// out never sets that field: loads 59 and 60, for example, have no GRemark.
ColumnReader<G> GName(const QString& c) { return Text(c, &G::Name); }
ColumnReader<G> GStrictName(const QString& c) { return Strict(c, &G::Name); }
ColumnReader<G> GRemark(const QString& c) { return Text(c, &G::Remark); }
ColumnReader<G> Sub1(const QString& c) { return Long(c, &G::SubCode1); }
ColumnReader<G> Sub2(const QString& c) { return Long(c, &G::SubCode2); }
// The meaning of a flag depends on the load. In load 37 Flag1 is the river and Flag2 the dam lake,
// while load 42 fills only Flag3 to Flag5, so code reading a flag must know which list the record
// came from.
ColumnReader<G> F1(const QString& c) { return Flag(c, &G::Flag1); }
ColumnReader<G> F2(const QString& c) { return Flag(c, &G::Flag2); }
ColumnReader<G> F3(const QString& c) { return Flag(c, &G::Flag3); }
ColumnReader<G> F4(const QString& c) { return Flag(c, &G::Flag4); }
ColumnReader<G> F5(const QString& c) { return Flag(c, &G::Flag5); }
// The generic form passes no ORDER BY; a generic table that needs a fixed order has to call Make
// directly.
LoadEntry G_(int number, const QString& table, MasterList<G> L::*list, std::vector<ColumnReader<G>> columns)
{
    return Make<G>(number, table, list, std::move(columns));
}

// Load 3: in the dam edition the base-map item of group 3 carries the dam
// names whatever its columns hold (its name columns are not read).
bool IsDamBaseMapRow(const SurveyItemRecord& r)
{
    // Both codes of r must have been read before this is asked. Systemflag 1 is Edition::Dam, and
    // it is tested for each row during the load, so running load 3 again follows the edition set
    // by then.
    return AppConfig.Systemflag == 1 && r.分野コード == 3 && r.システム使用種別コード == 2;
}

// An entry's number must equal its place in the vector plus one, because FindLoad goes by
// position. Add new loads at the end: one inserted in the middle shifts those after it, moves
// tables across the limit of 42 and breaks the callers that use fixed numbers, such as 38 and 45.
std::vector<LoadEntry> BuildLoads()
{
    std::vector<LoadEntry> loads;
    const auto add = [&](LoadEntry e) { loads.push_back(std::move(e)); };

    {   // 1: the region list, ordered
        LoadEntry e;
        // Filled by hand because the regions do not live in MasterCacheLists. The statement here
        // only describes the load; run calls LoadRegionList without passing it.
        e.info = {1, QStringLiteral("地整都道府県マスタ"),
                  QStringLiteral("SELECT * FROM 地整都道府県マスタ ORDER BY 管轄区分コード, 地整都道府県コード"), true};
        e.run = [] { return LoadRegionList(); };
        // Counted by size, unlike the other loads, which use the upper bound of their list.
        e.rows = [] { return static_cast<int>(RegionList.size()); };
        add(std::move(e));
    }
    {
        using R = BunyaMasterRecord;
        // Column names must match the database character by character: here the name columns end
        // in full-width Ｌ and Ｓ, the fields in plain L and S, while load 3 reads a column with a
        // plain S.
        add(Make<R>(2, u"分野マスタ"_qs, &L::分野マスタ,
                    {Code(u"分野コード"_qs, &R::分野コード), Text(u"分野名Ｌ"_qs, &R::分野名L),
                     Text(u"分野名Ｓ"_qs, &R::分野名S), Flag(u"河川Flag"_qs, &R::河川Flag),
                     Flag(u"ダムFlag"_qs, &R::ダムFlag)}));
    }
    {
        using R = SurveyItemRecord;
        // Makes a reader that picks the text row by row. It captures by value because the reader
        // is kept in the entry long after this block has ended.
        const auto name = [](QString R::*m, const QString& column, const QString& damText) -> ColumnReader<R> {
            return [m, column, damText](R& r, Recordset& rs) {
                r.*m = IsDamBaseMapRow(r) ? damText : rs.Fields(column).StrOr();
            };
        };
        // The two code readers stand before the name readers because IsDamBaseMapRow looks at the
        // codes already stored in the record. With a name first, it would test codes that had not
        // been read yet.
        add(Make<R>(3, u"調査項目マスタ"_qs, &L::調査項目マスタ,
                    {Code(u"分野コード"_qs, &R::分野コード), Code(u"システム使用種別コード"_qs, &R::システム使用種別コード),
                     name(&R::分野名, u"分野名"_qs, u"ダム湖環境基図作成調査"_qs),
                     name(&R::分野名S, u"分野名S"_qs, u"ダム湖環境基図"_qs), Flag(u"河川フラグ"_qs, &R::河川フラグ),
                     Flag(u"ダムフラグ"_qs, &R::ダムフラグ)}));
    }
    add(G_(4, u"河川区分マスタ"_qs, &L::河川区分マスタ, {GCode(u"河川区分コード"_qs), GName(u"河川区分名"_qs), GRemark(u"備考"_qs)}));
    add(G_(5, u"左右岸マスタ"_qs, &L::左右岸マスタ, {GCode(u"左右岸コード"_qs), GName(u"左右岸"_qs), GRemark(u"備考"_qs)}));
    add(G_(6, u"有無マスタ"_qs, &L::有無マスタ, {GCode(u"有無コード"_qs), GName(u"内容"_qs), GRemark(u"備考"_qs)}));
    add(G_(7, u"セグメント区分マスタ"_qs, &L::セグメント区分マスタ, {GCode(u"セグメント区分コード"_qs), GName(u"セグメント区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(8, u"河川形態マスタ"_qs, &L::河川形態マスタ, {GCode(u"河川形態コード"_qs), GName(u"河川形態"_qs), GRemark(u"備考"_qs)}));
    add(G_(9, u"干潟の河床材料マスタ"_qs, &L::干潟の河床材料マスタ, {GCode(u"干潟の河床材料コード"_qs), GName(u"干潟の河床材料"_qs), GRemark(u"備考"_qs)}));
    add(G_(10, u"季節マスタ"_qs, &L::季節マスタ, {GCode(u"季節コード"_qs), GName(u"季節"_qs), GRemark(u"備考"_qs)}));
    add(G_(11, u"天候マスタ"_qs, &L::天候マスタ, {GCode(u"天候コード"_qs), GName(u"天候"_qs), GRemark(u"備考"_qs)}));
    {
        using R = RiverbedMaterialRecord;
        add(Make<R>(12, u"河床材料マスタ"_qs, &L::河床材料マスタ,
                    {Code(u"河床材料コード"_qs, &R::河床材料コード), Text(u"河床材料"_qs, &R::河床材料),
                     Text(u"河床材料記号"_qs, &R::河床材料記号), Flag(u"利用＿魚"_qs, &R::利用_魚),
                     Flag(u"利用＿底"_qs, &R::利用_底), Flag(u"利用＿植"_qs, &R::利用_植),
                     Flag(u"利用＿鳥"_qs, &R::利用_鳥), Flag(u"利用＿両"_qs, &R::利用_両),
                     Flag(u"利用＿昆"_qs, &R::利用_昆), Text(u"備考"_qs, &R::備考)}));
    }
    {
        using R = WaterAreaBedRecord;
        add(Make<R>(13, u"水域環境区分河床型マスタ"_qs, &L::水域環境区分河床型マスタ,
                    {Code(u"水域環境河床型コード"_qs, &R::水域環境河床型コード),
                     Text(u"水域環境河床型"_qs, &R::水域環境河床型), Flag(u"利用＿基図"_qs, &R::利用_基図),
                     Flag(u"利用＿底"_qs, &R::利用_底), Text(u"備考"_qs, &R::備考)}));
    }
    add(G_(14, u"礫の状態マスタ"_qs, &L::礫の状態マスタ, {GCode(u"礫の状態コード"_qs), GName(u"礫の状態"_qs), GRemark(u"備考"_qs)}));
    // The one load that fills the sub-codes: SubCode1 holds the environment class for rivers and
    // SubCode2 the one for dams.
    add(G_(15, u"底生環境区分"_qs, &L::底生環境区分, {GCode(u"底生環境区分コード"_qs), GStrictName(u"底生環境区分"_qs), GRemark(u"備考"_qs), Sub1(u"調査対象環境区分コード"_qs), Sub2(u"調査対象環境区分コード＿ダム"_qs)}));
    add(G_(16, u"群落地形マスタ"_qs, &L::群落地形マスタ, {GCode(u"群落地形コード"_qs), GName(u"群落地形"_qs), GRemark(u"備考"_qs)}));
    add(G_(17, u"群落環境マスタ"_qs, &L::群落環境マスタ, {GCode(u"群落環境コード"_qs), GName(u"群落環境"_qs), GRemark(u"備考"_qs)}));
    add(G_(18, u"群落土湿"_qs, &L::群落土湿, {GCode(u"群落土湿コード"_qs), GName(u"群落土湿"_qs), GRemark(u"備考"_qs)}));
    {
        using R = VegetationClassRecord;
        add(Make<R>(19, u"植生基本分類マスタ"_qs, &L::植生基本分類マスタ,
                    {Code(u"植生基本分類コード"_qs, &R::植生基本分類コード), Text(u"植生基本分類名"_qs, &R::植生基本分類名),
                     Text(u"植生基本細分類名"_qs, &R::植生基本細分類名), Code(u"独自分類番号"_qs, &R::独自分類番号),
                     Text(u"独自分類名"_qs, &R::独自分類名), Text(u"独自細分類名"_qs, &R::独自細分類名),
                     LongOr0(u"色Ｒ"_qs, &R::色R), LongOr0(u"色Ｇ"_qs, &R::色G), LongOr0(u"色Ｂ"_qs, &R::色B),
                     Text(u"備考"_qs, &R::備考)}));
    }
    add(G_(20, u"鳥類位置マスタ"_qs, &L::鳥類位置マスタ, {GCode(u"鳥類位置コード"_qs), GName(u"鳥類位置"_qs), GRemark(u"備考"_qs)}));
    add(G_(21, u"繁殖行動マスタ"_qs, &L::繁殖行動マスタ, {GCode(u"繁殖行動コード"_qs), GName(u"繁殖行動"_qs), GRemark(u"備考"_qs)}));
    add(G_(22, u"環境類型マスタ"_qs, &L::環境類型マスタ, {GCode(u"環境類型コード"_qs), GName(u"環境類型"_qs), GRemark(u"備考"_qs)}));
    add(G_(23, u"風の状況マスタ"_qs, &L::風の状況マスタ, {GCode(u"風の状況コード"_qs), GName(u"風の状況"_qs), GRemark(u"備考"_qs)}));
    add(G_(24, u"性別マスタ"_qs, &L::性別マスタ, {GCode(u"性別コード"_qs), GName(u"性別"_qs), GRemark(u"備考"_qs)}));
    {
        using R = ObservationConfirmRecord;
        add(Make<R>(25, u"観察内容確認マスタ"_qs, &L::観察内容確認マスタ,
                    {Code(u"観察内容確認コード"_qs, &R::観察内容確認コード), Text(u"観察内容確認"_qs, &R::観察内容確認),
                     Flag(u"両"_qs, &R::両), Flag(u"爬"_qs, &R::爬), Flag(u"哺"_qs, &R::哺),
                     Flag(u"昆虫"_qs, &R::昆虫), Text(u"備考"_qs, &R::備考)}));
    }
    {
        using R = FishMethodRecord;
        add(Make<R>(26, u"魚類調査方法マスタ"_qs, &L::魚類調査方法マスタ,
                    {Code(u"魚類調査方法コード"_qs, &R::魚類調査方法コード), Text(u"魚類調査方法"_qs, &R::魚類調査方法),
                     Text(u"備考"_qs, &R::備考), Flag(u"河川Flg"_qs, &R::河川Flg), Flag(u"ダムFlg"_qs, &R::ダムFlg)}));
    }
    {
        using R = FishMethodSpecRecord;
        // Built as a variable, not in the call, so that the loop below can add the six type flags.
        std::vector<ColumnReader<R>> cols = {
            Code(u"魚類調査方法コード"_qs, &R::魚類調査方法コード), Text(u"規格1"_qs, &R::規格1),
            Text(u"規格2"_qs, &R::規格2), Text(u"規格3"_qs, &R::規格3), Text(u"規格4"_qs, &R::規格4),
            Text(u"規格5"_qs, &R::規格5), Text(u"規格6"_qs, &R::規格6), Text(u"努力量1"_qs, &R::努力量1),
            Text(u"努力量2"_qs, &R::努力量2), Text(u"備考"_qs, &R::備考), Flag(u"河川Flg"_qs, &R::河川Flg),
            Flag(u"ダムFlg"_qs, &R::ダムFlg)};
        // n is both the digit in the column name and the index in the array: n = 3 reads 規格3型 into
        // 規格型[3]. Element 0 is not filled.
        for (size_t n = 1; n <= 6; ++n)
            cols.push_back(FlagAt(u"規格"_qs + QString::number(n) + u"型"_qs, &R::規格型, n));
        add(Make<R>(27, u"魚類調査方法規格努力量マスタ"_qs, &L::魚類調査方法規格努力量マスタ, std::move(cols)));
    }
    {
        using R = CollectionMethodRecord;
        // These columns carry full-width digits, which QString::number does not produce. The entry
        // at 0 only makes the index equal the digit; the loop starts at 1.
        static const char16_t* const digits[] = {u"", u"１", u"２", u"３", u"４"};
        std::vector<ColumnReader<R>> cols = {Code(u"採集方法コード"_qs, &R::採集方法コード),
                                             Text(u"採集方法"_qs, &R::採集方法)};
        // n = 2 reads 採集法２ into 採集法[2].
        for (size_t n = 1; n <= 4; ++n)
            cols.push_back(FlagAt(u"採集法"_qs + QString::fromUtf16(digits[n]), &R::採集法, n));
        cols.push_back(Text(u"備考"_qs, &R::備考));
        add(Make<R>(28, u"採集方法マスタ"_qs, &L::採集方法マスタ, std::move(cols)));
    }
    add(G_(29, u"鳥類保護区分マスタ"_qs, &L::鳥類保護区分マスタ, {GCode(u"鳥類保護区分コード"_qs), GName(u"鳥類保護区分"_qs), GRemark(u"備考"_qs)}));
    // Remark holds the symbol of the layer (記号) here, not a remark.
    add(G_(30, u"植生階層マスタ"_qs, &L::植生階層マスタ, {GCode(u"植生階層コード"_qs), GName(u"植生階層名"_qs), GRemark(u"記号"_qs)}));
    add(G_(31, u"高低マスタ"_qs, &L::高低マスタ, {GCode(u"高低コード"_qs), GName(u"高低"_qs), GRemark(u"備考"_qs)}));
    add(G_(32, u"集団分布地マスタ"_qs, &L::集団分布地マスタ, {GCode(u"集団分布形態コード"_qs), GName(u"集団分布形態"_qs), GRemark(u"備考"_qs)}));
    add(G_(33, u"植生粗密マスタ"_qs, &L::植生粗密マスタ, {GCode(u"植生粗密コード"_qs), GName(u"植生粗密"_qs), GRemark(u"備考"_qs)}));
    add(G_(34, u"土壌湿り具合マスタ"_qs, &L::土壌湿り具合マスタ, {GCode(u"土壌湿り具合コード"_qs), GName(u"土壌湿り具合"_qs), GRemark(u"備考"_qs)}));
    add(G_(35, u"鳥類利用形態区分コード"_qs, &L::鳥類利用形態区分コード, {GCode(u"鳥類利用形態区分コード"_qs), GName(u"鳥類利用形態区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(36, u"確認区間マスタ"_qs, &L::確認区間マスタ, {GCode(u"確認区間コード"_qs), GName(u"確認区間"_qs), GRemark(u"備考"_qs)}));
    add(G_(37, u"底生調査区分マスタ"_qs, &L::底生調査区分マスタ, {GCode(u"底生調査区分コード"_qs), GName(u"底生調査区分"_qs), GRemark(u"備考"_qs), F1(u"河川Flag"_qs), F2(u"ダム湖Flag"_qs)}));
    add(G_(38, u"作図マスタ"_qs, &L::作図マスタ, {GCode(u"作図コード"_qs), GStrictName(u"作図内容"_qs), GRemark(u"備考"_qs)}));
    add(G_(39, u"群落土性"_qs, &L::群落土性, {GCode(u"群落土性コード"_qs), GStrictName(u"群落土性"_qs), GRemark(u"備考"_qs)}));
    {
        using R = FisheryUnitRecord;
        add(Make<R>(40, u"漁業実態調査単位マスタ"_qs, &L::漁業実態調査単位マスタ,
                    {Code(u"漁業単位コード"_qs, &R::漁業単位コード), Text(u"漁業単位"_qs, &R::漁業単位),
                     Text(u"備考"_qs, &R::備考)}));
    }
    add(G_(41, u"魚類生活型マスタ"_qs, &L::魚類生活型マスタ, {GCode(u"魚類生活型コード"_qs), GStrictName(u"魚類生活型"_qs), GRemark(u"備考"_qs)}));
    // The last required load; a failure from here back stops LoadMasters.
    add(G_(42, u"観察内容状態マスタ"_qs, &L::観察内容状態マスタ, {GCode(u"観察内容状態コード"_qs), GStrictName(u"観察内容状態"_qs), GRemark(u"備考"_qs), F3(u"両"_qs), F4(u"爬"_qs), F5(u"哺"_qs)}));
    add(G_(43, u"調査手法マスタ"_qs, &L::調査手法マスタ, {GCode(u"調査手法コード"_qs), GName(u"調査手法"_qs), GRemark(u"備考"_qs)}));
    add(G_(44, u"両爬哺分類マスタ"_qs, &L::両爬哺分類マスタ, {GCode(u"両爬哺分類コード"_qs), GName(u"両爬哺分類"_qs), GRemark(u"備考"_qs)}));
    add(G_(45, u"堤外地_堤内地の状況マスタ"_qs, &L::堤外地_堤内地の状況マスタ, {GCode(u"観察状況コード"_qs), GStrictName(u"観察状況"_qs), GRemark(u"備考"_qs)}));
    // Reads the same table as load 13 into a separate list of generic records, so a change to that
    // table concerns both loads.
    add(G_(46, u"水域環境区分河床型マスタ"_qs, &L::水域環境区分河床型マスタ46, {GCode(u"水域環境河床型コード"_qs), GName(u"水域環境河床型"_qs), GRemark(u"備考"_qs), F1(u"利用_基図"_qs), F2(u"利用_底"_qs)}));
    add(G_(47, u"堤防区分マスタ"_qs, &L::堤防区分マスタ, {GCode(u"堤防区分コード"_qs), GName(u"堤防区分"_qs), GRemark(u"備考"_qs)}));
    {
        using R = ConfirmedSpeciesClassRecord;
        add(Make<R>(48, u"現地調査確認種区分マスタ"_qs, &L::現地調査確認種区分マスタ,
                    {Code(u"確認種区分コード"_qs, &R::確認種区分コード), Text(u"確認種区分"_qs, &R::確認種区分),
                     Text(u"備考"_qs, &R::備考), Flag(u"魚類"_qs, &R::魚類), Flag(u"底生"_qs, &R::底生),
                     Flag(u"植物"_qs, &R::植物), Flag(u"鳥類"_qs, &R::鳥類), Flag(u"両爬哺"_qs, &R::両爬哺),
                     Flag(u"昆虫"_qs, &R::昆虫)}));
    }
    add(G_(49, u"写真区分マスタ"_qs, &L::写真区分マスタ, {GCode(u"写真区分コード"_qs), GName(u"写真区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(50, u"鳥類調査方法マスタ"_qs, &L::鳥類調査方法マスタ, {GCode(u"鳥類調査方法コード"_qs), GName(u"鳥類調査方法"_qs), GRemark(u"備考"_qs), F1(u"河川フラグ"_qs), F2(u"ダムフラグ"_qs)}));
    add(G_(51, u"手段マスタ"_qs, &L::手段マスタ, {GCode(u"手段コード"_qs), GName(u"手段"_qs), GRemark(u"備考"_qs)}));
    add(G_(52, u"鳥類年齢マスタ"_qs, &L::鳥類年齢マスタ, {GCode(u"年齢コード"_qs), GName(u"年齢"_qs), GRemark(u"備考"_qs)}));
    {
        using R = SpecialSpeciesClassRecord;
        add(Make<R>(53, u"特定種指定区分マスタ"_qs, &L::特定種指定区分マスタ,
                    {Code(u"特定種指定区分コード"_qs, &R::特定種指定区分コード),
                     Text(u"特定種指定区分"_qs, &R::特定種指定区分), Text(u"備考"_qs, &R::備考)}));
    }
    {
        using R = AlienClassRecord;
        add(Make<R>(54, u"外来種区分マスタ"_qs, &L::外来種区分マスタ,
                    {Code(u"外来種区分コード"_qs, &R::外来種区分コード), Text(u"外来種区分"_qs, &R::外来種区分),
                     Text(u"備考"_qs, &R::備考), Flag(u"魚"_qs, &R::魚), Flag(u"底"_qs, &R::底),
                     Flag(u"植"_qs, &R::植), Flag(u"鳥"_qs, &R::鳥), Flag(u"両"_qs, &R::両), Flag(u"昆"_qs, &R::昆),
                     Text(u"外来種区分略名"_qs, &R::外来種区分略名)}));
    }
    add(G_(55, u"区分マスタ"_qs, &L::区分マスタ, {GCode(u"区分コード"_qs), GName(u"区分"_qs), GRemark(u"備考"_qs)}));
    {
        using R = SurveyorClassRecord;
        // The sort column is also read into the record, so the order stays known after loading.
        add(Make<R>(56, u"調査者区分マスタ"_qs, &L::調査者区分マスタ,
                    {Code(u"区分コード"_qs, &R::区分コード), Text(u"区分名"_qs, &R::区分名), Text(u"備考"_qs, &R::備考),
                     Long(u"整列番号"_qs, &R::整列番号)},
                    u"整列番号"_qs));
    }
    {
        using R = RevetmentKindRecord;
        add(Make<R>(57, u"護岸水制種別マスタ"_qs, &L::護岸水制種別マスタ,
                    {Code(u"種別コード"_qs, &R::種別コード), Text(u"種別"_qs, &R::種別), Flag(u"護岸"_qs, &R::護岸),
                     Flag(u"水制"_qs, &R::水制), Text(u"備考"_qs, &R::備考)}));
    }
    {
        using R = TargetEnvironmentRecord;
        add(Make<R>(58, u"調査対象環境区分マスタ"_qs, &L::調査対象環境区分マスタ,
                    {Code(u"水域環境区分コード"_qs, &R::水域環境区分コード), Text(u"水域環境区分"_qs, &R::水域環境区分),
                     Flag(u"利用＿底"_qs, &R::利用_底), Flag(u"利用＿魚"_qs, &R::利用_魚),
                     Flag(u"利用＿ダム魚"_qs, &R::利用_ダム魚), Flag(u"利用＿ダム底河"_qs, &R::利用_ダム底河),
                     Flag(u"利用＿基図"_qs, &R::利用_基図), Text(u"備考"_qs, &R::備考)}));
    }
    add(G_(59, u"鳥類繁殖行動マスタ"_qs, &L::鳥類繁殖行動マスタ, {GCode(u"繁殖行動コード"_qs), GName(u"繁殖行動"_qs)}));
    add(G_(60, u"プランクトン採集方法マスタ"_qs, &L::プランクトン採集方法マスタ, {GCode(u"採集方法コード"_qs), GName(u"採集方法"_qs)}));
    add(G_(61, u"プランクトン分類マスタ"_qs, &L::プランクトン分類マスタ, {GCode(u"プランクトン分類コード"_qs), GName(u"プランクトン分類"_qs), GRemark(u"備考"_qs)}));
    add(G_(62, u"水色マスタ"_qs, &L::水色マスタ, {GCode(u"水色コード"_qs), GName(u"水色"_qs), GRemark(u"備考"_qs)}));
    // Name takes the short form of the place and Remark the long one.
    add(G_(63, u"調査箇所区分マスタ"_qs, &L::調査箇所区分マスタ, {GCode(u"箇所コード"_qs), GName(u"調査箇所S"_qs), GRemark(u"調査箇所L"_qs)}));
    add(G_(64, u"確認位置区分マスタ"_qs, &L::確認位置区分マスタ, {GCode(u"確認位置コード"_qs), GName(u"確認位置区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(65, u"底質の性状マスタ"_qs, &L::底質の性状マスタ, {GCode(u"底質の性状コード"_qs), GName(u"底質の性状"_qs), GRemark(u"備考"_qs)}));
    add(G_(66, u"底生環境区分マスタ_ダム湖"_qs, &L::底生環境区分マスタ_ダム湖, {GCode(u"底生環境区分コード"_qs), GName(u"底生環境区分_ダム湖"_qs), GRemark(u"備考"_qs)}));
    add(G_(67, u"底生採集方法マスタ"_qs, &L::底生採集方法マスタ, {GCode(u"底生採集方法コード"_qs), GName(u"底生採集方法"_qs), GRemark(u"備考"_qs)}));
    {
        using R = CrossingStructureRecord;
        add(Make<R>(68, u"河川横断工作物分類マスタ"_qs, &L::河川横断工作物分類マスタ,
                    {Code(u"分類コード"_qs, &R::分類コード), Text(u"分類"_qs, &R::分類), Text(u"略号"_qs, &R::略号),
                     Text(u"備考"_qs, &R::備考)}));
    }
    add(G_(69, u"水際部マスタ"_qs, &L::水際部マスタ, {GCode(u"水際部コード"_qs), GName(u"水際部"_qs), GRemark(u"備考"_qs)}));
    add(G_(70, u"水際の勾配マスタ"_qs, &L::水際の勾配マスタ, {GCode(u"勾配区分コード"_qs), GName(u"勾配区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(71, u"水際部の状況区分_基質マスタ"_qs, &L::水際部の状況区分_基質マスタ, {GCode(u"水際部コード"_qs), GName(u"状況区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(72, u"水際部の状況区分_植生マスタ"_qs, &L::水際部の状況区分_植生マスタ, {GCode(u"水際部コード"_qs), GName(u"状況区分"_qs), GRemark(u"備考"_qs)}));
    add(G_(73, u"ダム湖環境エリア区分マスタ"_qs, &L::ダム湖環境エリア区分マスタ, {GCode(u"環境エリア区分コード"_qs), GName(u"環境エリア区分"_qs), GRemark(u"備考"_qs), F1(u"河川"_qs), F2(u"ダム湖"_qs)}));
    add(G_(74, u"計数方法マスタ"_qs, &L::計数方法マスタ, {GCode(u"計数方法コード"_qs), GName(u"計数方法"_qs), GRemark(u"備考"_qs)}));
    add(G_(75, u"採取層マスタ"_qs, &L::採取層マスタ, {GCode(u"採取層コード"_qs), GName(u"採取層"_qs), GRemark(u"備考"_qs)}));
    add(G_(76, u"両爬哺トラップ種類マスタ"_qs, &L::両爬哺トラップ種類マスタ, {GCode(u"トラップ種類コード"_qs), GName(u"トラップ種類"_qs), GRemark(u"備考"_qs)}));
    add(G_(77, u"ダム湖面位置マスタ"_qs, &L::ダム湖面位置マスタ, {GCode(u"ダム湖面位置コード"_qs), GName(u"ダム湖面位置"_qs), GRemark(u"備考"_qs)}));
    return loads;
}

// Built on the first call and never changed afterwards, so the pointers that FindLoad hands out
// stay valid until the program ends.
const std::vector<LoadEntry>& Loads()
{
    static const std::vector<LoadEntry> loads = BuildLoads();
    return loads;
}

// Number 38 gives element 37; 0, negative numbers and 78 give nullptr, which the callers must
// test.
const LoadEntry* FindLoad(int number)
{
    const auto& loads = Loads();
    if (number < 1 || number > static_cast<int>(loads.size())) return nullptr;
    return &loads[static_cast<size_t>(number - 1)];
}

}  // namespace

// Copies the descriptions once, in load order, so load n is at index n - 1 and callers never reach
// the functions of an entry.
const std::vector<MasterLoadInfo>& MasterLoads()
{
    static const std::vector<MasterLoadInfo> infos = [] {
        std::vector<MasterLoadInfo> v;
        for (const auto& e : Loads()) v.push_back(e.info);
        return v;
    }();
    return infos;
}

// An unknown number and a failed load both give false. Unlike LoadMasters, it does not show the
// abort message.
bool RunMasterLoad(int number)
{
    const LoadEntry* e = FindLoad(number);
    return e && e->run();
}

// The test of rows guards against an entry without a counter, since calling an empty std::function
// throws. An unknown number gives 0, the same as a list without rows.
int MasterCacheRows(int number)
{
    const LoadEntry* e = FindLoad(number);
    return e && e->rows ? e->rows() : 0;
}

// The result is always false, so a caller can abort with "return ShowAbortMessage();".
bool ShowAbortMessage()
{
    ShowErrorMessage(nullptr, QStringLiteral("処理を中断します！！"), vbCritical, true, true);
    return false;
}

// If load 10 fails, the message appears and loads 11 to 77 are not run, so their lists stay as
// they were. If load 50 fails, the message appears, 51 to 77 still run and the result is false.
// False therefore does not tell whether the later lists were filled, and several failed optional
// loads show the message several times.
bool LoadMasters()
{
    bool result = true;
    for (const auto& e : Loads()) {
        if (e.run()) continue;
        ShowAbortMessage();
        if (e.info.required) return false;
        result = false;
    }
    return result;
}

// RegionList is a separate global, so resetting the lists alone would leave the regions of load 1
// behind.
void ClearMasterCache()
{
    MasterCacheLists = MasterCacheListsType{};
    RegionList.clear();
}

// The numbers stand for 作図マスタ and 堤外地_堤内地の状況マスタ in BuildLoads and must follow any renumbering
// there.
bool LoadDrawingMaster() { return RunMasterLoad(38); }
bool LoadLeveeSideMaster() { return RunMasterLoad(45); }

// Searches from element 1 and returns the first row in which both codes match, or a null string if
// there is none. In the dam edition the row 3, 2 gives ダム湖環境基図, because load 3 stored that text in
// place of the column.
QString SurveyItemShortName(int bunya, int syubetu)
{
    const auto& list = MasterCacheLists.調査項目マスタ;
    for (int i = 1; i <= UBound(list); ++i) {
        const auto& r = list[static_cast<size_t>(i)];
        if (r.分野コード == bunya && r.システム使用種別コード == syubetu) return r.分野名S;
    }
    return QString();
}

// Returns a copy of the first matching name, so it remains usable after the cache is cleared. An
// unknown code gives a null string, as does any code before load 10 has run.
QString GetKisetuName(int32_t seasonCode)
{
    const auto& list = MasterCacheLists.季節マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[static_cast<size_t>(i)].Code == seasonCode) return list[static_cast<size_t>(i)].Name;
    return QString();
}

}  // namespace fendle
