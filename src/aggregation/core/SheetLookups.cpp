/*
 * Looks up the values that report rows need beyond a plain copy: taxon names, literature entries,
 * method numbers, legend texts and designation abbreviations. MokurokuSearch reads the catalog
 * once into one table per level, and GetMokNames and GetGakumeiData put what they find into the
 * single record behind TaxonNames, where it stays until the next lookup. Two sheet procedures pass
 * such lookups to RunSheetProcedure as row hooks, while the two legend functions collect their
 * rows in memory and hand them to writeLegend. Lookups that query a database open and close their
 * own recordset on each call, and a failed open gives a blank result after the run is marked as
 * failed or the error is logged.
 */
#include "aggregation/core/SheetLookups.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/ErrorBox.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

#include <QSet>

namespace fendle {

namespace {

// Splits the stored 特定種区分名 lists and joins the abbreviation lists built here; the method numbers
// of houhoNo are joined with a plain comma instead.
const QString kComma = QStringLiteral("、");

// Code column and name column of the catalog view by level.
struct LevelColumns {
    const char16_t* code;
    const char16_t* name;
};
// The index is the level number used throughout: 0 is species, 1 genus, 3 family and 8 phylum. The
// order must therefore match 目録階層コード, and the number of rows must match kLevelCount.
constexpr LevelColumns kLevels[] = {
    {u"種コード", u"学名"}, {u"属コード", u"属"},   {u"亜科コード", u"亜科"}, {u"科コード", u"科"},   {u"目コード", u"目"},
    {u"亜綱コード", u"亜綱"}, {u"綱コード", u"綱"}, {u"亜門コード", u"亜門"}, {u"門コード", u"門"},
};
constexpr int kLevelCount = 9;

// A species name is returned as it stands, while a higher taxon gets the suffix: "Carassius" at
// level 1 becomes "Carassius sp.".
QString scientificName(const MokurokuSearch::Names& n, int level)
{
    // Without this test a taxon with no name would come out as a bare " sp.".
    if (n.levelName.isEmpty()) return QString();
    return level == 0 ? n.levelName : n.levelName + QStringLiteral(" sp.");
}

// Lists the 整列番号 of the project's method rows whose column holds the item. If rows 1 and 3 of the
// method table name district "A", the result for "A" is "1,3". A group without a method table
// gives an empty string and no error.
QString houhoNo(int32_t code, const QString& item, const QString& column, const QString& tag)
{
    const QString table = MethodTableOfGroup(CurrentGyomu.分野コード);
    if (table.isEmpty()) return QString();
    SyuLog(u'[' + table + u']');
    RecordsetPtr rs;
    QString sql;
    try {
        if (!AppDb.SyukeiDb) throw DbError(kJetObjectClosed, QStringLiteral("集計DBが開かれていません。"));
        // A table name cannot be a query parameter, so it goes through CheckedTableName before it
        // is put in the text; the project code is passed as a parameter.
        sql = QStringLiteral("SELECT * FROM [") + AppDb.SyukeiDb->CheckedTableName(table) + QStringLiteral("] WHERE 業務コード = ?");
    } catch (const VbError&) {
        // An empty statement marks the failure, so a database that is not open and a refused table
        // name end in the same log line as a failed open.
        sql.clear();
    }
    if (sql.isEmpty() || !OpenRecordsetDb(AppDb.SyukeiDb, table, rs, sql, true, kRsReadOnly, {Value(code)})) {
        SyuError(QStringLiteral("[SrcTbl]のOpenに失敗しました。 <") + tag + u'>');
        return QString();
    }
    QStringList out;
    for (; !rs->Eof(); rs->MoveNext())
        if (MethodListHolds(rs->Fields(column).StrOr(), item)) out << QString::number(rs->Fields(QStringLiteral("整列番号")).LngOr());
    CloseRecordset(rs);
    return out.join(u',');
}

}  // namespace

// There is one record for the whole process. A caller must read it before the next lookup, which
// overwrites it.
TaxonNamesRecord& TaxonNames()
{
    static TaxonNamesRecord names;
    return names;
}

// Fills one table per level in a single pass over the catalog, so one catalog row can add an entry
// to several levels. The column positions are found once, before the loop.
MokurokuSearch::MokurokuSearch(Recordset& rs) : levels_(kLevelCount)
{
    int codeAt[kLevelCount], nameAt[kLevelCount];
    for (int l = 0; l < kLevelCount; ++l) {
        codeAt[l] = rs.FieldIndex(QString::fromUtf16(kLevels[l].code));
        nameAt[l] = rs.FieldIndex(QString::fromUtf16(kLevels[l].name));
    }
    const int order = rs.FieldIndex(QStringLiteral("目和名"));
    const int family = rs.FieldIndex(QStringLiteral("科和名"));
    const int familyLatin = rs.FieldIndex(QStringLiteral("科"));
    // A column the view lacks has a negative position and reads as an empty string.
    const auto text = [&rs](int at) { return at >= 0 ? rs.Fields(at).StrOr() : QString(); };
    if (!rs.Eof()) rs.MoveFirst();
    for (; !rs.Eof(); rs.MoveNext()) {
        for (int l = 0; l < kLevelCount; ++l) {
            // A level whose code column is absent keeps an empty table, so lookups at that level
            // find nothing.
            if (codeAt[l] < 0) continue;
            const Field c = rs.Fields(codeAt[l]);
            if (c.IsNull()) continue;
            const int32_t key = c.Lng();
            // The first row with a code wins. Many species rows repeat the same genus or family
            // code, and the names for that code are those of the first such row, so the order of
            // the recordset matters.
            if (levels_[static_cast<size_t>(l)].contains(key)) continue;
            levels_[static_cast<size_t>(l)].insert(key, Names{text(order), text(family), text(familyLatin), text(nameAt[l])});
        }
    }
}

// Returns null for a level outside 0 to 8 or an unknown code. The pointer leads into this object's
// own table, so it must not outlive the object.
const MokurokuSearch::Names* MokurokuSearch::find(int level, int32_t code) const
{
    if (level < 0 || level >= kLevelCount) return nullptr;
    const auto& h = levels_[static_cast<size_t>(level)];
    const auto it = h.constFind(code);
    return it == h.constEnd() ? nullptr : &it.value();
}

// The fields are cleared before the search, so an unknown code leaves them blank instead of
// showing the names of the row before.
void GetMokNames(const MokurokuSearch& mok, int32_t code, int level)
{
    TaxonNamesRecord& t = TaxonNames();
    t.目和名.clear();
    t.科和名.clear();
    t.学名.clear();
    const MokurokuSearch::Names* n = mok.find(level, code);
    if (!n) return;
    t.目和名 = n->目和名;
    t.科和名 = n->科和名;
    t.学名 = scientificName(*n, level);
}

// Shares 学名 with GetMokNames, so whichever ran last decides its value; 目和名 and 科和名 are left as
// they were. The family names are set for three groups only and stay blank for the others.
void GetGakumeiData(const MokurokuSearch& mok, int32_t code, int level, int group)
{
    TaxonNamesRecord& t = TaxonNames();
    t.学名.clear();
    t.科名_学名.clear();
    t.科名_和名.clear();
    const MokurokuSearch::Names* n = mok.find(level, code);
    if (!n) return;
    t.学名 = scientificName(*n, level);
    if (group == kBunyaFish || group == kBunyaPlant || group == kBunyaRyohaho) {
        t.科名_学名 = n->科;
        t.科名_和名 = n->科和名;
    }
}

std::vector<DouteiBunkenRecord> GetDouteiBunkenData(int32_t, int32_t bunkenCode)
{
    // Starts with one default record, so the result is never empty and a caller may use front()
    // even when the code is unknown or the open fails.
    std::vector<DouteiBunkenRecord> out(1);
    RecordsetPtr rs;
    if (!OpenRecordsetDb(AppDb.InputDb, QStringLiteral("T_同定文献カタログ"), rs,
                         QStringLiteral("SELECT * FROM T_同定文献カタログ WHERE 文献コード = ? ORDER BY 文献コード"), true,
                         kRsReadOnly, {Value(bunkenCode)})) {
        MarkSyuRunFailed();
        return out;
    }
    try {
        size_t i = 0;
        for (; !rs->Eof(); rs->MoveNext(), ++i) {
            // The first row fills the record that already exists and later rows append, so two
            // matches give two records, not three.
            if (i >= out.size()) out.emplace_back();
            DouteiBunkenRecord& r = out[i];
            r.文献番号 = rs->Fields(QStringLiteral("文献番号")).LngOr();
            r.文献コード = rs->Fields(QStringLiteral("文献コード")).LngOr();
            r.文献名 = rs->Fields(QStringLiteral("文献名")).StrOr();
            r.分類群 = rs->Fields(QStringLiteral("分類群")).StrOr();
            r.著者名 = rs->Fields(QStringLiteral("著者名")).StrOr();
            r.発行機関 = rs->Fields(QStringLiteral("発行機関")).StrOr();
            r.発刊年 = rs->Fields(QStringLiteral("発刊年１")).LngOr();
            r.整列番号 = rs->Fields(QStringLiteral("整列番号")).LngOr();
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        MarkSyuRunFailed();
    }
    CloseRecordset(rs);
    return out;
}

int Hensyu_All_DauteiBunken(int32_t code)
{
    SheetProcedure p;
    p.tag = QStringLiteral("Hensyu_All_DauteiBunken");
    p.source = QStringLiteral("T_同定文献調査");
    p.sourceOrder = QStringLiteral("業務コード");
    p.target = QStringLiteral("T_同定文献一覧表");
    // Only the first match is used. An unknown literature code still writes the columns, with the
    // default values of the record.
    return RunSheetProcedure(code, p, [code](Recordset& src, Recordset& dst, long) {
        const DouteiBunkenRecord r = GetDouteiBunkenData(code, src.Fields(QStringLiteral("文献コード")).Lng()).front();
        dst.Fields(QStringLiteral("文献番号")) = Value(r.文献番号);
        dst.Fields(QStringLiteral("文献名")) = Value(r.文献名);
        dst.Fields(QStringLiteral("分類群")) = Value(r.分類群);
        dst.Fields(QStringLiteral("著者名")) = Value(r.著者名);
        dst.Fields(QStringLiteral("発行機関")) = Value(r.発行機関);
        dst.Fields(QStringLiteral("発刊年")) = Value(r.発刊年);
        dst.Fields(QStringLiteral("整列番号")) = Value(r.整列番号);
    });
}

int Hensyu_All_SonotaSeibutu(int32_t code)
{
    const QString tag = QStringLiteral("Hensyu_All_SonotaSeibutu");
    RecordsetPtr catalog;
    if (!OpenRecordsetDb(AppDb.InputDb, QStringLiteral("目録"), catalog, QStringLiteral("SELECT * FROM 目録"), true, kRsReadOnly)) {
        ShowHensyuProgress(QStringLiteral("T_その他の生物確認状況一覧表"), -1, 0);
        SyuError(QStringLiteral("[目録]のOpenに失敗しました。 <") + tag + u'>');
        return -1;
    }
    // Held by pointer so that it can be built inside the try, where a read error is reported, and
    // still be there for the hooks below.
    std::unique_ptr<MokurokuSearch> mok;
    try {
        mok = std::make_unique<MokurokuSearch>(*catalog);
    } catch (const VbError& e) {
        CloseRecordset(catalog);
        ShowErrorMessage(e.info(), QStringLiteral("<") + tag + u'>');
        return -1;
    }
    // The lookup holds its own copies of the names, so the catalog need not stay open while the
    // rows are processed.
    CloseRecordset(catalog);
    SheetProcedure p;
    p.tag = tag;
    p.source = QStringLiteral("T_その他の生物確認");
    p.sourceOrder = QStringLiteral("業務コード,入力順2");
    p.target = QStringLiteral("T_その他の生物確認状況一覧表");
    // Puts the names of the current row into TaxonNames for the second hook. The record is cleared
    // when either code is null, since otherwise the names of the previous row would be written
    // again.
    const auto lookUp = [&mok](Recordset& src, Recordset&, long) {
        const Field species = src.Fields(QStringLiteral("種コード"));
        const Field level = src.Fields(QStringLiteral("目録階層コード"));
        if (!species.IsNull() && !level.IsNull()) {
            GetMokNames(*mok, species.Lng(), level.Lng());
        } else {
            TaxonNamesRecord& t = TaxonNames();
            t.目和名.clear();
            t.科和名.clear();
            t.学名.clear();
        }
    };
    // Relies on lookUp having run for the same row, with no other taxon lookup in between.
    const auto names = [](Recordset& src, Recordset& dst, long n) {
        const TaxonNamesRecord& t = TaxonNames();
        // The sheet prints the position as the bank's name, the copy holds its code.
        const Field bank = src.Fields(QStringLiteral("位置"));
        // Stays empty when the position is null or its code is not in the master list; the search
        // starts at element 1.
        QString bankName;
        if (!bank.IsNull())
            for (size_t i = 1; i < MasterCacheLists.左右岸マスタ.size(); ++i)
                if (MasterCacheLists.左右岸マスタ[i].Code == bank.Lng()) {
                    bankName = MasterCacheLists.左右岸マスタ[i].Name;
                    break;
                }
        dst.Fields(QStringLiteral("位置")) = Value(bankName);
        dst.Fields(QStringLiteral("No")) = Value(static_cast<int32_t>(n));
        dst.Fields(QStringLiteral("目名")) = Value(t.目和名);
        dst.Fields(QStringLiteral("科名")) = Value(t.科和名);
        dst.Fields(QStringLiteral("学名")) = Value(t.学名);
    };
    return RunSheetProcedure(code, p, lookUp, names);
}

// The empty name for a group without a case, such as kBunyaPlant, is what makes houhoNo return
// early.
QString MethodTableOfGroup(int group)
{
    switch (group) {
    case kBunyaFish: return QStringLiteral("T_魚類調査方法");
    case kBunyaBenthos: return QStringLiteral("T_底生調査方法");
    case kBunyaBird: return QStringLiteral("T_鳥類使用調査機器一覧");
    case kBunyaRyohaho: return QStringLiteral("T_両爬哺調査手法");
    case kBunyaInsect: return QStringLiteral("T_昆虫調査方法規格");
    case kBunyaPlankton: return QStringLiteral("T_プランクトン調査手法");
    default: return QString();
    }
}

// Matches on the survey round; Get_All_Tiku_HouhoNo does the same search on the district number.
QString Get_All_Kai_HouhoNo(int32_t code, const QString& round)
{
    return houhoNo(code, round, QStringLiteral("調査回"), QStringLiteral("Get_All_Kai_HouhoNo"));
}

QString Get_All_Tiku_HouhoNo(int32_t code, const QString& district)
{
    return houhoNo(code, district, QStringLiteral("地区番号"), QStringLiteral("Get_All_Tiku_HouhoNo"));
}

namespace {

// Carries no number of its own: its place in the vector becomes the 整列番号 and the code.
struct LegendRow {
    QString abbreviation;
    QString remark;
};

// Rewrites the project's rows of a legend table: row k gets 整列番号 and the
// code column k. Errors raise VbError.
int writeLegend(int32_t code, const QString& table, const QString& codeColumn, const QString& textColumn,
                const std::vector<LegendRow>& rows, bool overwrite)
{
    RecordsetPtr rs;
    // Callers must have checked that OutputDb is open, because it is dereferenced here without a
    // test. The sort by 整列番号 pairs existing row k with entry k.
    const QString sql = QStringLiteral("SELECT * FROM [") + AppDb.OutputDb->CheckedTableName(table) +
                        QStringLiteral("] WHERE 業務コード = ? ORDER BY 業務コード, 整列番号");
    if (!OpenRecordsetDb(AppDb.OutputDb, table, rs, sql, true, kRsDenyReadWrite, {Value(code)})) {
        SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <Hensyu_All_KeinenKakunin2>"));
        return -1;
    }
    try {
        for (size_t k = 0; k < rows.size(); ++k) {
            // With overwrite, existing rows are reused first and new ones added once they run out:
            // three existing rows and five entries give three edits and two additions. Without it
            // every entry is added and the existing rows stay.
            if (overwrite && !rs->Eof())
                rs->Edit();
            else
                rs->AddNew();
            const Value number(static_cast<int32_t>(k + 1));
            rs->Fields(QStringLiteral("業務コード")) = Value(code);
            rs->Fields(QStringLiteral("整列番号")) = number;
            rs->Fields(codeColumn) = number;
            rs->Fields(textColumn) = Value(rows[k].abbreviation);
            rs->Fields(QStringLiteral("備考")) = Value(rows[k].remark);
            rs->Update();
            if (overwrite && !rs->Eof()) rs->MoveNext();
        }
        // Removes what is left beyond the new entries: with five existing rows and three entries,
        // the fourth and fifth are deleted. An empty list therefore clears the project's legend.
        if (overwrite)
            for (; !rs->Eof(); rs->MoveNext()) rs->Delete();
    } catch (...) {
        CloseRecordset(rs);
        throw;
    }
    CloseRecordset(rs);
    return 1;
}

}  // namespace

int Hensyu_All_GairaiHanrei(int32_t code, bool overwrite)
{
    const QString table = QStringLiteral("T_外来種凡例");
    SyuLog(u'[' + table + u']');
    try {
        if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        std::vector<LegendRow> rows;
        // entries 1.. of the cached master (element 0 is never filled)
        const auto& master = MasterCacheLists.外来種区分マスタ;
        for (size_t i = 1; i < master.size(); ++i) rows.push_back({master[i].外来種区分略名, master[i].備考});
        return writeLegend(code, table, QStringLiteral("外来種区分コード"), QStringLiteral("外来種区分"), rows, overwrite);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

int Hensyu_All_JyuyoHanrei(int32_t code, bool overwrite)
{
    const QString table = QStringLiteral("T_重要種凡例");
    SyuLog(u'[' + table + u']');
    // Declared outside the try so that the handler can close it when reading stops halfway.
    RecordsetPtr rs;
    try {
        if (!AppDb.OutputDb || !AppDb.SyukeiDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        std::vector<LegendRow> rows;
        if (OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_重要種設定"), rs,
                            QStringLiteral("SELECT 業務コード, 特定種地域指定コード, 指定区分略字 FROM T_重要種設定 "
                                           "WHERE 業務コード = ? ORDER BY 特定種地域指定コード"),
                            true, kRsReadOnly, {Value(code)})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                const Field designation = rs->Fields(QStringLiteral("特定種地域指定コード"));
                // The designation code sets the order and the remark but is not written itself:
                // designations 3 and 7 become legend codes 1 and 2.
                rows.push_back({rs->Fields(QStringLiteral("指定区分略字")).StrOr(),
                                designation.IsNull() ? QString() : GetJyuyoHanreiBikou(designation.Lng())});
            }
            CloseRecordset(rs);
        }
        return writeLegend(code, table, QStringLiteral("重要種指定区分コード"), QStringLiteral("重要種指定区分"), rows, overwrite);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// Joins literature name, designation name and region with spaces, using only the first matching
// row. "A", "B" and "C" give "A B C", or "A B" when the region is 全国共通. An unknown code gives an
// empty string.
QString GetJyuyoHanreiBikou(int32_t designation)
{
    RecordsetPtr rs;
    if (!OpenRecordsetDb(AppDb.InputDb, QStringLiteral("Q_特定種マスタ統合"), rs,
                         QStringLiteral("SELECT * FROM Q_特定種マスタ統合 WHERE 特定種地域指定コード = ?"), true, kRsReadOnly,
                         {Value(designation)})) {
        MarkSyuRunFailed();
        return QString();
    }
    QString text;
    try {
        if (!rs->Eof()) {
            // For literature code 99 both the literature and designation names are left out, so
            // the remark is the region alone, or empty for 全国共通. The trims remove the space that
            // an empty part would leave.
            if (rs->Fields(QStringLiteral("特定種根拠文献コード")).LngOr() != 99)
                text = (rs->Fields(QStringLiteral("特定種根拠文献名")).StrOr() + u' ' + rs->Fields(QStringLiteral("指定区分名")).StrOr())
                           .trimmed();
            const QString region = rs->Fields(QStringLiteral("地域指定名称")).StrOr();
            if (region != QStringLiteral("全国共通")) text = (text + u' ' + region).trimmed();
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        MarkSyuRunFailed();
        text.clear();
    }
    CloseRecordset(rs);
    return text;
}

// Merges the designation lists of all matching rows, keeping the order in which parts first
// appear.
QString GetTokuteiSyuKubunName(int32_t code, int level, int32_t levelCode)
{
    RecordsetPtr rs;
    if (!OpenRecordsetDb(AppDb.SyukeiDb, QStringLiteral("T_重要種一覧表"), rs,
                         QStringLiteral("SELECT 業務コード, 目録階層コード, 種コード, 特定種区分名 FROM T_重要種一覧表 "
                                        "WHERE 業務コード = ? AND 目録階層コード = ? AND 種コード = ? "
                                        "GROUP BY 業務コード, 目録階層コード, 種コード, 特定種区分名"),
                         true, kRsReadOnly, {Value(code), Value(level), Value(levelCode)})) {
        MarkSyuRunFailed();
        return QString();
    }
    QStringList parts;
    try {
        // GROUP BY only removes rows whose whole list is equal, so the parts are compared as well:
        // "a、b" and "b、c" give "a、b、c".
        for (; !rs->Eof(); rs->MoveNext())
            for (const QString& part : rs->Fields(QStringLiteral("特定種区分名")).StrOr().split(kComma))
                if (!part.isEmpty() && !parts.contains(part)) parts << part;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        MarkSyuRunFailed();
        // A partial list would look complete in the report, so a read error returns nothing.
        parts.clear();
    }
    CloseRecordset(rs);
    return parts.join(kComma);
}

QString GetGairaiSyuKubunName(int32_t, int level, int32_t speciesCode)
{
    // The tables are searched by species code alone, so a genus or family code with the same
    // number would otherwise match an unrelated species.
    if (level != 0) return QString();
    RecordsetPtr rs;
    // UNION drops equal rows, so a species entered in both tables under the same kind is listed
    // once. Each placeholder takes its own value, which is why the species code is passed twice.
    if (!OpenRecordsetDb(AppDb.InputDb, QStringLiteral("外来種生物名マスタ"), rs,
                         QStringLiteral("SELECT 外来種区分コード, 種コード, 削除フラグ FROM 外来種生物名マスタ "
                                        "WHERE 種コード = ? AND 削除フラグ = False "
                                        "UNION SELECT 外来種区分コード, 種コード, 削除フラグ FROM 外来種_未掲載 "
                                        "WHERE 種コード = ? AND 削除フラグ = False"),
                         true, kRsReadOnly, {Value(speciesCode), Value(speciesCode)})) {
        MarkSyuRunFailed();
        return QString();
    }
    QStringList out;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            // A null kind is read as -1. A kind with no entry in the cached master adds nothing to
            // the result.
            const int32_t kind = rs->Fields(QStringLiteral("外来種区分コード")).LngOr(-1);
            const auto& master = MasterCacheLists.外来種区分マスタ;
            for (size_t i = 1; i < master.size(); ++i)
                if (master[i].外来種区分コード == kind) {
                    out << master[i].外来種区分略名;
                    break;
                }
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        MarkSyuRunFailed();
        out.clear();
    }
    CloseRecordset(rs);
    return out.join(kComma);
}

}  // namespace fendle
