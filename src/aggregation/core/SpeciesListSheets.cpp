/*
 * Fills the output tables behind two survey sheets, the confirmed species list and the important
 * species table, for one project code. The two Hensyu_All functions drive it: each turns the
 * current project's group into a table word, fetches the list of survey years, then runs its save
 * functions in order and stops at the first result that is not 1. Groups outside the fish to
 * insect range count as done and write nothing. The confirmed list comes from the catalogue passed
 * in memory, while the important species table is copied row by row from T_重要種一覧表. Results follow
 * one convention, 1 for done and -1 for failed, with other values passed up from the helpers.
 */
#include "aggregation/core/SpeciesListSheets.h"

#include "foundation/MeasureTexts.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SpeciesCatalogue.h"
#include "aggregation/core/SummarySheetCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace {

const QString kKakuninTag = QStringLiteral("Hensyu_All_KakuninSyu");
const QString kJyuyoTag = QStringLiteral("Hensyu_All_KeinenKakunin2");

Value nullIfEmpty(const QString& s) { return TextOrNull(s); }

}  // namespace

// Returns the highest slot holding a year, not the number of years: slots 1 and 3 filled give 3.
// With no year at all it gives 1, so the result can always be used as a 年度 column number. Slot 0
// is never looked at.
int CurrentYearSlot(const KeinenYears& years)
{
    int c = 1;
    for (int y = 1; y <= 12; ++y)
        if (years[static_cast<size_t>(y)] != 0) c = y;
    return c;
}

QString JyuyoDistanceText(const Value& from, const Value& to)
{
    // The sheets' rule for a range of distances (TwoEndRangeText): a
    // distance nobody entered prints nothing of its own, never a 0 and never
    // the mark alone (the other end alone); a record's one distance (both
    // ends) prints once. A
    // second distance of 0 after a first that is not 0 (none is not 0) is no
    // range either: lists acquired before a record's distance went to both
    // ends hold 0 as its second, and print the first alone.
    const bool hasFrom = !IsEmptyRangeEnd(from);
    const bool hasTo = !IsEmptyRangeEnd(to);
    const QString a = hasFrom ? vb::CStr(from) : QString();
    // The order of the tests keeps CDbl away from an empty end. 3.5 and 0 give "3.5", and an empty
    // start with 0 gives an empty text. 0 and 0 fail the first test and go on to TwoEndRangeText,
    // which prints the single 0.
    if ((!hasFrom || vb::CDbl(from) != 0) && hasTo && vb::CDbl(to) == 0) return a;
    return TwoEndRangeText(a, hasTo ? vb::CStr(to) : QString());
}

// Finds the place of an unlisted taxon's source document in the project's document list. It takes
// two lookups: the level's _未掲載 table gives 文献コード, then T_同定文献調査 gives that document's 整列番号 within
// the project. 0 stands for every case without a place: unknown level, closed database, no row, no
// document or a failed read.
int32_t GetMikeisaiBunkenNo(int32_t code, int level, int32_t levelCode)
{
    const QString name = MokLevelName(level);
    if (name.isEmpty() || !AppDb.InputDb) return 0;
    int32_t document = 0;
    RecordsetPtr rs;
    QString sql;
    try {
        // Table and column names cannot be bound as parameters, so they are checked before being
        // joined into the SQL; only the code is bound. This happens ahead of OpenRecordsetDb,
        // hence the separate catch.
        const QString table = AppDb.InputDb->CheckedTableName(name + QStringLiteral("_未掲載"));
        sql = QStringLiteral("SELECT 文献コード FROM [") + table + QStringLiteral("] WHERE [") +
              AppDb.InputDb->CheckedColumnName(table, name + QStringLiteral("コード")) + QStringLiteral("] = ?");
    } catch (const VbError& e) {
        SyuError(e.info().description + QStringLiteral(" <GetMikeisaiBunkenNo>"));
        return 0;
    }
    if (!OpenRecordsetDb(AppDb.InputDb, name + QStringLiteral("_未掲載"), rs, sql, true, kRsReadOnly, {Value(levelCode)})) {
        // A failed read still returns 0 so the caller can finish its row; the mark is what tells
        // this 0 from a taxon that simply has no document.
        MarkSyuRunFailed();
        return 0;
    }
    if (!rs->Eof()) document = rs->Fields(0).LngOr(0);
    CloseRecordset(rs);
    if (document < 1 || !AppDb.SyukeiDb) return 0;
    int32_t place = 0;
    if (OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_同定文献調査"), rs,
                        QStringLiteral("SELECT 整列番号 FROM T_同定文献調査 WHERE 業務コード = ? AND 文献コード = ?"), true,
                        kRsReadOnly, {Value(code), Value(document)})) {
        if (!rs->Eof()) place = rs->Fields(0).LngOr(0);
        CloseRecordset(rs);
    } else {
        MarkSyuRunFailed();
    }
    return place;
}

// Writes one row per list entry, in list order, through the writer supplied by RewriteOutputRows.
// The same overwrite flag must reach both RewriteOutputRows and next(). An exception raised while
// filling a row is not caught here.
int SaveKakuninSyuMokuroku(int32_t code, const QString& word, const GyomuMokList& list, bool overwrite,
                           std::optional<int32_t> kubun)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_確認種目録");
    SyuLog(u'[' + table + u']');
    return RewriteOutputRows(code, table, QStringLiteral("出力順"), kKakuninTag, overwrite, [&](OutputRowWriter& w) {
        const bool plankton = word == QStringLiteral("プランクトン");
        for (size_t v = 0; v < list.size(); ++v) {
            const GyomuMokRecord& r = list[v];
            Recordset& rs = w.next(overwrite);
            rs.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(v + 1));
            rs.Fields(QStringLiteral("No")) = nullIfEmpty(r.numberText);
            rs.Fields(QStringLiteral("目録階層コード")) = Value(r.目録階層コード);
            rs.Fields(QStringLiteral("種コード")) = Value(r.levelCode);
            rs.Fields(QStringLiteral("綱名")) = nullIfEmpty(r.綱名);
            rs.Fields(QStringLiteral("目名")) = nullIfEmpty(r.目名);
            rs.Fields(QStringLiteral("科名")) = nullIfEmpty(r.科名);
            rs.Fields(QStringLiteral("種名")) = nullIfEmpty(r.種名);
            rs.Fields(QStringLiteral("学名")) = nullIfEmpty(r.学名);
            // Plankton rows take the phylum name and, when given, the 区分 value; the other groups
            // take the important and alien species columns instead. The two sets of columns are
            // never written together.
            if (plankton) {
                rs.Fields(QStringLiteral("門名")) = nullIfEmpty(r.門名);
                if (kubun) rs.Fields(QStringLiteral("区分")) = Value(*kubun);
            } else {
                rs.Fields(QStringLiteral("重要種区分")) = r.重要種 ? Value(1) : Value::null();
                rs.Fields(QStringLiteral("重要種区分名")) =
                    r.重要種 ? nullIfEmpty(GetTokuteiSyuKubunName(code, r.目録階層コード, r.levelCode)) : Value::null();
                rs.Fields(QStringLiteral("外来種区分コード")) = r.特定外来生物 ? Value(1) : Value::null();
                rs.Fields(QStringLiteral("外来種区分")) = nullIfEmpty(GetGairaiSyuKubunName(code, r.目録階層コード, r.種コード));
            }
            // Null means the taxon is in the catalog; 0 means it is unlisted but no document place
            // was found.
            rs.Fields(QStringLiteral("未掲載種")) =
                r.未掲載フラグ ? Value(GetMikeisaiBunkenNo(code, r.目録階層コード, r.levelCode)) : Value::null();
            rs.Fields(QStringLiteral("初めて確認された種")) = Value(r.初めて確認された種);
            w.store();
        }
    });
}

// Writes the single totals row that goes with the confirmed list. All four counts are taken before
// the output table is opened for rewriting, so a VbError while counting returns -1 with the table
// untouched.
int SaveKakuninSyuMokuroku2(int32_t code, const QString& word, const GyomuMokList& list)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_確認種目録_2");
    SyuLog(u'[' + table + u']');
    // Each count: the listed entries with the mark, on their own counter.
    const auto count = [&](int counter, auto&& marked) {
        GyomuMokList subset;
        for (const GyomuMokRecord& r : list)
            if (marked(r)) {
                subset.push_back(r);
                // The counter is set on the copy, so the caller's list stays unchanged and an
                // entry can belong to several subsets, for example important and unlisted at once.
                subset.back().countRef(counter) = 1;
            }
        return subset.empty() ? 0L : GetKakuninSyusu(code, subset, counter, 0, 0);
    };
    long important = 0, alien = 0, first = 0, unlisted = 0;
    try {
        important = count(1, [](const GyomuMokRecord& r) { return r.重要種; });
        // An entry counts as alien when its category name is not empty, the same lookup that fills
        // 外来種区分 in the list, rather than by the 特定外来生物 flag.
        alien = count(2, [code](const GyomuMokRecord& r) {
            return !GetGairaiSyuKubunName(code, r.目録階層コード, r.種コード).isEmpty();
        });
        first = count(3, [](const GyomuMokRecord& r) { return r.初めて確認された種; });
        unlisted = count(4, [](const GyomuMokRecord& r) { return r.未掲載フラグ; });
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    return RewriteOutputRows(code, table, QStringLiteral("出力順"), kKakuninTag, true, [&](OutputRowWriter& w) {
        Recordset& rs = w.next(true);
        rs.Fields(QStringLiteral("出力順")) = Value(1);
        rs.Fields(QStringLiteral("重要種")) = Value(static_cast<int32_t>(important));
        rs.Fields(QStringLiteral("外来種")) = Value(static_cast<int32_t>(alien));
        rs.Fields(QStringLiteral("初めて確認された種")) = Value(static_cast<int32_t>(first));
        rs.Fields(QStringLiteral("未掲載種")) = Value(static_cast<int32_t>(unlisted));
        w.store();
    });
}

int Hensyu_All_KakuninSyu(int32_t code, GyomuMokList& catalogue)
{
    const int group = CurrentGyomu.分野コード;
    if (group < kBunyaFish || group > kBunyaInsect) return 1;
    const QString word = SummaryTableWord(group);
    GyomuMokList list;
    for (const GyomuMokRecord& r : catalogue)
        if (r.今回確認種) list.push_back(r);
    // With nothing confirmed this time, one blank record takes the place of the list, so the
    // sheet's table still gets a row. Numbering is skipped for it.
    if (list.empty())
        list.assign(1, GyomuMokRecord{});
    else
        NumberGyomuMokData(list, true);
    KeinenYears years{};
    const long y = GetKeinenNendoList(code, years);
    if (y != 1) return static_cast<int>(y);
    int r = SaveKakuninSyuMokuroku(code, word, list, true);
    if (r != 1) return r;
    // Only the fish and bird groups have the totals table, and it is written only after the list
    // itself succeeded.
    if (group == kBunyaFish || group == kBunyaBird) r = SaveKakuninSyuMokuroku2(code, word, list);
    return r;
}

// Copies the project's important species records to the group's table, one output row per record.
// Source and writer are both closed on each way out once they are open.
int SaveJyuyoIchiran(int32_t code, const QString& word, const KeinenYears& years)
{
    const int c = CurrentYearSlot(years);
    const QString target = QStringLiteral("T_") + word + QStringLiteral("_重要種一覧表");
    SyuLog(u'[' + target + u']');
    RecordsetPtr src;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_重要種一覧表"), src,
                         QStringLiteral("SELECT * FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 業務コード, 整列番号"), true,
                         kRsReadOnly, {Value(code)}))
        return -1;
    OutputRowWriter w;
    if (!w.open(code, target, QStringLiteral("業務コード,出力順"), kJyuyoTag)) {
        CloseRecordset(src);
        return -1;
    }
    const bool position = word == QStringLiteral("植物") || word == QStringLiteral("両爬哺") || word == QStringLiteral("昆虫");
    try {
        int32_t number = 0;
        QString last;
        for (; !src->Eof(); src->MoveNext()) {
            const QString name = src->Fields(QStringLiteral("種名")).StrOr();
            // Numbers species, not records, by comparing with the previous row only: names A, A, B
            // get 1, 1, 2, but A, B, A get 1, 2, 3. It therefore relies on the source order
            // keeping a species' records together.
            if (name != last) ++number;
            Recordset& rs = w.next(true);
            rs.Fields(QStringLiteral("整列番号")) = Value(number);
            rs.Fields(QStringLiteral("出力順")) = src->Fields(QStringLiteral("整列番号")).Value();
            for (const char16_t* col : {u"目録階層コード", u"種コード", u"種名", u"河川コード", u"河川名", u"調査者氏名", u"調査者所属", u"生息状況"}) {
                const QString c16 = QString::fromUtf16(col);
                rs.Fields(c16) = src->Fields(c16).Value();
            }
            rs.Fields(QStringLiteral("重要種区分")) = src->Fields(QStringLiteral("特定種区分")).Value();
            rs.Fields(QStringLiteral("重要種区分名")) = src->Fields(QStringLiteral("特定種区分名")).Value();
            if (position) rs.Fields(QStringLiteral("位置")) = src->Fields(QStringLiteral("左右岸")).Value();
            rs.Fields(QStringLiteral("距離")) =
                Value(JyuyoDistanceText(src->Fields(QStringLiteral("距離１")).Value(), src->Fields(QStringLiteral("距離２")).Value()));
            const Value before = src->Fields(QStringLiteral("前回年度")).Value();
            // The earlier record counts only when it is flagged 1 and has a year; otherwise none
            // of the year columns is marked from it.
            const bool known = src->Fields(QStringLiteral("前回情報")).LngOr() == 1 && !before.isNullOrEmpty();
            const double beforeYear = known ? vb::Val(vb::CStr(before)) : 0;
            for (int y = 1; y <= 12; ++y) {
                const int32_t year = years[static_cast<size_t>(y)];
                // Unused slots hold 0, and Val gives 0 for text without a leading number, so the
                // test for a non-zero year keeps such a pair from matching.
                const bool mark = known && year != 0 && year == beforeYear;
                rs.Fields(QStringLiteral("年度") + QString::number(y)) = Value(mark ? 1 : 0);
            }
            // Must follow the loop, because it replaces the mark just written in the current slot.
            // With 2005 and 2010 in slots 1 and 2 and an earlier year of 2005, 年度1 gets 1 and 年度2
            // gets 今回情報.
            rs.Fields(QStringLiteral("年度") + QString::number(c)) = src->Fields(QStringLiteral("今回情報")).Value();
            w.store();
            last = name;
        }
        // Reached only when every source row has been stored; the error path closes the writer
        // without this step.
        w.deleteRest();
        w.close();
        CloseRecordset(src);
        return 1;
    } catch (const VbError& e) {
        w.close();
        CloseRecordset(src);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// Writes one row holding the years themselves, with 0 for an unused slot. Its 年度1 to 年度12 are the
// headings for the marks in the same columns of the main table.
int SaveJyuyoIchiran2(int32_t code, const QString& word, const KeinenYears& years)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_重要種一覧表_2");
    SyuLog(u'[' + table + u']');
    return RewriteOutputRows(code, table, QStringLiteral("業務コード,出力順"), kJyuyoTag, true, [&](OutputRowWriter& w) {
        Recordset& rs = w.next(true);
        rs.Fields(QStringLiteral("整列番号")) = Value(1);
        rs.Fields(QStringLiteral("出力順")) = Value(1);
        for (int y = 1; y <= 12; ++y) rs.Fields(QStringLiteral("年度") + QString::number(y)) = Value(years[static_cast<size_t>(y)]);
        w.store();
    });
}

// Both saves receive the same years array, which keeps the marks and their headings in matching
// columns.
int Hensyu_All_JyuyoIchiran(int32_t code)
{
    const int group = CurrentGyomu.分野コード;
    if (group < kBunyaFish || group > kBunyaInsect) return 1;
    const QString word = SummaryTableWord(group);
    KeinenYears years{};
    const long y = GetKeinenNendoList(code, years);
    if (y != 1) return static_cast<int>(y);
    const int r = SaveJyuyoIchiran(code, word, years);
    if (r != 1) return r;
    return SaveJyuyoIchiran2(code, word, years);
}

}  // namespace fendle
