/*
 * Builds four output sheets that show in which river sections each species was found, in the
 * current survey and in earlier ones, for the fish and bird groups. The entry point at the end
 * filters the catalogue, loads the sections, counts finds into a grid of records by sections, then
 * writes the sheets from that grid. List position ties everything together: the index of a record
 * or section addresses the grid and, plus one, becomes the output number, so the same list and
 * sections must be passed unchanged to every step. The loading and counting steps return 1 on
 * success and -1 on failure, and the global work record decides whether dam lake rules apply.
 */
#include "aggregation/core/LongitudinalSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetLookups.h"
#include "aggregation/core/SummarySheetCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"

#include <QHash>

namespace fendle {

namespace {

// Handed to the row writer for sheets 1 and 3, which are numbered by species; the other tag goes
// with sheets 2 and 4, which are numbered by section.
const QString kTag1 = QStringLiteral("Hensyu_All_KeinenKakunin_1");
const QString kTag2 = QStringLiteral("Hensyu_All_KeinenKakunin2");

// Read afresh from global state at each use, so the system flag and the current group must not
// change during a run; otherwise sections could be loaded by one rule and counted or written by
// the other.
bool damFish() { return AppConfig.Systemflag != 0 && CurrentGyomu.分野コード == kBunyaFish; }

// Null becomes 0 for sections and survey records alike, so a missing river or division on both
// sides still compares as equal.
int32_t nz(const Field& f) { return f.IsNull() ? 0 : f.Lng(); }

// The records of a taxon by level and own-level code.
QHash<qint64, std::vector<size_t>> recordsByTaxon(const GyomuMokList& list)
{
    // Each key holds a list of indexes, because several catalogue records can share a level and
    // code; a find then counts for all of them. The packing here must stay identical to taxonKey,
    // or lookups would find nothing.
    QHash<qint64, std::vector<size_t>> out;
    for (size_t i = 0; i < list.size(); ++i)
        out[(static_cast<qint64>(list[i].目録階層コード) << 32) | static_cast<quint32>(list[i].levelCode)].push_back(i);
    return out;
}

// Packs the level into the upper 32 bits and the code into the lower 32: level 1 with code 5 gives
// 4294967301. The unsigned cast keeps a negative code from spreading its sign bits over the level.
qint64 taxonKey(int32_t level, int32_t code) { return (static_cast<qint64>(level) << 32) | static_cast<quint32>(code); }

// Shared reader for both section tables. The table and order texts are pasted into the SQL, so
// they must be constants from the code, while the work code is bound as a parameter. No matching
// rows is still a success, with an empty list.
int loadSections(int32_t code, const QString& table, const QString& order, JudanKukanList& out, bool districts,
                 const QString& tag)
{
    out.clear();
    RecordsetPtr rs;
    if (!AppDb.SyukeiDb ||
        !OpenRecordsetDb(AppDb.SyukeiDb, table, rs,
                         QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY %2").arg(table, order), true, kRsReadOnly,
                         {Value(code)})) {
        SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
        return -1;
    }
    // Field access can throw, so the recordset is closed on both ways out. After a failure the
    // list may hold the rows read so far, and callers must go by the return value.
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            JudanKukan k;
            k.河川コード = nz(rs->Fields(QStringLiteral("河川コード")));
            k.河川名 = rs->Fields(QStringLiteral("河川名")).StrOr();
            // The two tables name their division columns differently. Only the dam lake table
            // supplies a survey district, which later becomes part of the section key.
            if (districts) {
                k.divisionCode = nz(rs->Fields(QStringLiteral("河川環境縦断区分")));
                k.divisionName = rs->Fields(QStringLiteral("ダム湖環境エリア区分名")).StrOr();
                k.調査地区 = nz(rs->Fields(QStringLiteral("調査地区")));
            } else {
                k.divisionCode = nz(rs->Fields(QStringLiteral("区分コード")));
                k.divisionName = rs->Fields(QStringLiteral("環境区分")).StrOr();
            }
            k.距離1 = rs->Fields(QStringLiteral("距離１")).DblOr();
            k.距離2 = rs->Fields(QStringLiteral("距離２")).DblOr();
            out.push_back(k);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    CloseRecordset(rs);
    return 1;
}

// The division code the lists carry: the section's, or for dam fish its index.
int32_t divisionOf(const JudanKukanList& sections, size_t k)
{
    // For dam fish, index 0 gives 1, index 1 gives 2 and so on. Dam sections can differ by
    // district alone, and the district is not written to the sheets, so the index keeps them
    // apart. Sheets 2, 3 and 4 all take the code from here so that their rows agree.
    return damFish() ? static_cast<int32_t>(k + 1) : sections[k].divisionCode;
}

}  // namespace

// Sizes both grids to one counter per record and section pair and clears them: 3 records and 4
// sections give 12 zeros each. The counting functions only add, so this must run before them, with
// the sizes of the very lists they receive.
void JudanMarks::reset(size_t records, size_t sectionCount)
{
    sections = sectionCount;
    current.assign(records * sectionCount, 0);
    previous.assign(records * sectionCount, 0);
}

int LoadJudanKukan(int32_t code, JudanKukanList& out)
{
    // The sort number fixes the section order, and with it the horizontal output number on the
    // sheets.
    return loadSections(code, QStringLiteral("T_区間設定"), QStringLiteral("業務コード, 整列番号"), out, false,
                        QStringLiteral("LoadJudanKukan"));
}

int LoadJudanKukanDam(int32_t code, JudanKukanList& out)
{
    return loadSections(code, QStringLiteral("T_魚類地区"), QStringLiteral("業務コード"), out, true, QStringLiteral("LoadJudanKukanDam"));
}

// Adds the current survey's finds to the grid by matching taxon and section codes. A row whose
// taxon or section is not in the lists is skipped without an error.
int CountJudanKonkai(int32_t code, const QString& word, const JudanKukanList& sections, const GyomuMokList& list,
                     JudanMarks& marks)
{
    // Fish results come from two queries, and both add to the same counters; any other word reads
    // the bird query.
    QStringList sources;
    if (word == QStringLiteral("魚類"))
        sources = {QStringLiteral("Q_魚類_調査結果_2"), QStringLiteral("Q_魚類_調査結果_ダム湖")};
    else
        sources = {QStringLiteral("Q_鳥類_調査結果")};
    const bool districts = damFish();
    // Sections by river, division (and district).
    QHash<QString, std::vector<size_t>> bySection;
    // River 12, division 3, district 7 gives "12|3|7" for dam fish and "12|3|0" otherwise, so the
    // district has no effect outside dam lakes. The separators keep 1 and 23 distinct from 12 and
    // 3.
    const auto sectionKey = [districts](int32_t river, int32_t division, int32_t district) {
        return QString::number(river) + u'|' + QString::number(division) + u'|' + QString::number(districts ? district : 0);
    };
    for (size_t k = 0; k < sections.size(); ++k)
        bySection[sectionKey(sections[k].河川コード, sections[k].divisionCode, sections[k].調査地区)].push_back(k);
    const auto byTaxon = recordsByTaxon(list);
    for (const QString& source : sources) {
        RecordsetPtr rs;
        if (!AppDb.SyukeiDb ||
            !OpenRecordsetDb(AppDb.SyukeiDb, source, rs,
                             QStringLiteral("SELECT 目録階層コード, 種コード, 河川環境縦断区分, 河川コード, 調査地区 FROM [%1] "
                                            "WHERE 業務コード = ?")
                                 .arg(source),
                             true, kRsReadOnly, {Value(code)})) {
            SyuError(QStringLiteral("[") + source + QStringLiteral("]のOpenに失敗しました。 <CountJudanKonkai>"));
            return -1;
        }
        try {
            for (; !rs->Eof(); rs->MoveNext()) {
                // Taxon nulls are skipped here rather than turned into 0, so that an unidentified
                // row cannot match a record with code 0.
                if (rs->Fields(0).IsNull() || rs->Fields(1).IsNull()) continue;
                const auto rec = byTaxon.constFind(taxonKey(rs->Fields(0).Lng(), rs->Fields(1).Lng()));
                if (rec == byTaxon.constEnd()) continue;
                // Fields are numbered in SELECT order, with the division at 2 and the river at 3,
                // while the key takes the river first. Changing the SELECT list means changing
                // these indexes too.
                const auto sec = bySection.constFind(sectionKey(nz(rs->Fields(3)), nz(rs->Fields(2)), nz(rs->Fields(4))));
                if (sec == bySection.constEnd()) continue;
                for (size_t i : rec.value())
                    for (size_t k : sec.value()) ++marks.now(i, k);
            }
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), QString());
            return -1;
        }
        CloseRecordset(rs);
    }
    return 1;
}

// Earlier finds are placed by river and distance instead of by division code, so the section's
// distance limits decide the match.
int CountJudanZenkai(int32_t code, const JudanKukanList& sections, const GyomuMokList& list, JudanMarks& marks)
{
    QHash<int32_t, std::vector<size_t>> byRiver;
    for (size_t k = 0; k < sections.size(); ++k) byRiver[sections[k].河川コード].push_back(k);
    const auto byTaxon = recordsByTaxon(list);
    RecordsetPtr rs;
    if (!OpenPreviousRecords(code, QStringLiteral("D.目録階層コード, D.種コード, D.確認距離, D.河川コード"), rs, QStringLiteral("CountJudanZenkai")))
        return -1;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            // A record without taxon, distance or river lies in no section.
            if (rs->Fields(0).IsNull() || rs->Fields(1).IsNull() || rs->Fields(2).IsNull() || rs->Fields(3).IsNull()) continue;
            const auto rec = byTaxon.constFind(taxonKey(rs->Fields(0).Lng(), rs->Fields(1).Lng()));
            if (rec == byTaxon.constEnd()) continue;
            const auto river = byRiver.constFind(rs->Fields(3).Lng());
            if (river == byRiver.constEnd()) continue;
            const double distance = rs->Fields(2).Dbl();
            for (size_t k : river.value()) {
                // The range includes its start and excludes its end. With sections 0 to 5 and 5 to
                // 10, a find at 5 counts only in the second. Where sections overlap, the find
                // counts in each of them, and a section whose two distances are equal takes none.
                if (!(sections[k].距離1 <= distance && distance < sections[k].距離2)) continue;
                for (size_t i : rec.value()) ++marks.before(i, k);
            }
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
    CloseRecordset(rs);
    return 1;
}

int SaveJudanKakunin1(int32_t code, const QString& word, const GyomuMokList& list)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_縦断確認状況一覧表_1");
    SyuLog(u'[' + table + u']');
    return RewriteOutputRows(code, table, QStringLiteral("業務コード,出力順"), kTag1, true, [&](OutputRowWriter& w) {
        for (size_t k = 0; k < list.size(); ++k) {
            const GyomuMokRecord& r = list[k];
            Recordset& rs = w.next();
            // The row number goes into both the output order and the species code column, so the
            // latter does not hold the catalogue code. Sheet 3 repeats this number as its output
            // order.
            const Value row(static_cast<int32_t>(k + 1));
            rs.Fields(QStringLiteral("出力順")) = row;
            rs.Fields(QStringLiteral("No")) = TextOrNull(r.numberText);
            rs.Fields(QStringLiteral("種名")) = TextOrNull(r.種名);
            rs.Fields(QStringLiteral("種コード")) = row;
            // The category name is looked up only for records flagged as important; the others get
            // null.
            rs.Fields(QStringLiteral("特定種")) =
                r.重要種 ? TextOrNull(GetTokuteiSyuKubunName(code, r.目録階層コード, r.levelCode)) : Value::null();
            rs.Fields(QStringLiteral("外来種")) = TextOrNull(GetGairaiSyuKubunName(code, r.目録階層コード, r.種コード));
            rs.Fields(QStringLiteral("初めて確認された種")) = Value(r.初めて確認された種 ? 1 : 0);
            w.store();
        }
    });
}

int SaveJudanKakunin2(int32_t code, const QString& word, const JudanKukanList& sections)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_縦断確認状況一覧表_2");
    SyuLog(u'[' + table + u']');
    return RewriteOutputRows(code, table, QStringLiteral("業務コード,横出力順"), kTag2, true, [&](OutputRowWriter& w) {
        for (size_t k = 0; k < sections.size(); ++k) {
            const JudanKukan& s = sections[k];
            Recordset& rs = w.next();
            rs.Fields(QStringLiteral("業務コード")) = Value(code);
            rs.Fields(QStringLiteral("横出力順")) = Value(static_cast<int32_t>(k + 1));
            rs.Fields(QStringLiteral("河川コード")) = Value(s.河川コード);
            rs.Fields(QStringLiteral("河川名")) = TextOrNull(s.河川名);
            rs.Fields(QStringLiteral("河川環境縦断区分コード")) = Value(divisionOf(sections, k));
            // The section name goes into one of two columns depending on the dam fish case, and
            // the other column is set to null.
            rs.Fields(QStringLiteral("河川環境縦断区分名")) = damFish() ? Value::null() : TextOrNull(s.divisionName);
            rs.Fields(QStringLiteral("ダム湖環境エリア区分")) = damFish() ? TextOrNull(s.divisionName) : Value::null();
            rs.Fields(QStringLiteral("距離1")) = Value(s.距離1);
            rs.Fields(QStringLiteral("距離2")) = Value(s.距離2);
            w.store();
        }
    });
}

int SaveJudanKakunin3(int32_t code, const QString& word, const JudanKukanList& sections, const GyomuMokList& list,
                      JudanMarks& marks)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_縦断確認状況一覧表_3");
    SyuLog(u'[' + table + u']');
    return RewriteOutputRows(code, table, QString(), kTag1, true, [&](OutputRowWriter& w) {
        for (size_t j = 0; j < list.size(); ++j)
            for (size_t k = 0; k < sections.size(); ++k) {
                const bool now = marks.now(j, k) > 0;
                const bool before = marks.before(j, k) > 0;
                // Only pairs with at least one find get a row, so the sheet is sparse. Counts are
                // reduced to flags: 3 current finds and no earlier ones give 1 and 0.
                if (!now && !before) continue;
                Recordset& rs = w.next();
                rs.Fields(QStringLiteral("出力順")) = Value(static_cast<int32_t>(j + 1));
                rs.Fields(QStringLiteral("No")) = TextOrNull(list[j].numberText);
                rs.Fields(QStringLiteral("河川コード")) = Value(sections[k].河川コード);
                rs.Fields(QStringLiteral("河川環境縦断区分コード")) = Value(divisionOf(sections, k));
                rs.Fields(QStringLiteral("今回種")) = Value(now ? 1 : 0);
                rs.Fields(QStringLiteral("前回種")) = Value(before ? 1 : 0);
                w.store();
            }
    });
}

int SaveJudanKakunin4(int32_t code, const QString& word, const JudanKukanList& sections, const GyomuMokList& list,
                      JudanMarks& marks)
{
    const QString table = QStringLiteral("T_") + word + QStringLiteral("_縦断確認状況一覧表_4");
    SyuLog(u'[' + table + u']');
    return RewriteOutputRows(code, table, QStringLiteral("業務コード,横出力順"), kTag2, true, [&](OutputRowWriter& w) {
        for (size_t k = 0; k < sections.size(); ++k) {
            // The records marked in this section: counter 1 this survey, 2 the previous ones.
            GyomuMokList marked;
            for (size_t j = 0; j < list.size(); ++j) {
                if (marks.now(j, k) <= 0 && marks.before(j, k) <= 0) continue;
                marked.push_back(list[j]);
                marked.back().countRef(1) = marks.now(j, k);
                marked.back().countRef(2) = marks.before(j, k);
            }
            Recordset& rs = w.next();
            rs.Fields(QStringLiteral("業務コード")) = Value(code);
            rs.Fields(QStringLiteral("横出力順")) = Value(static_cast<int32_t>(k + 1));
            rs.Fields(QStringLiteral("河川コード")) = Value(sections[k].河川コード);
            rs.Fields(QStringLiteral("河川環境縦断区分コード")) = Value(divisionOf(sections, k));
            rs.Fields(QStringLiteral("既往種数")) = Value(static_cast<int32_t>(GetKakuninSyusu(code, marked, 2, 0, 0)));
            rs.Fields(QStringLiteral("今回種数")) = Value(static_cast<int32_t>(GetKakuninSyusu(code, marked, 1, 0, 0)));
            // The total is requested with both counters instead of adding the two figures above,
            // since a species found both now and earlier would otherwise be counted twice.
            rs.Fields(QStringLiteral("種数合計")) = Value(static_cast<int32_t>(GetKakuninSyusu(code, marked, 1, 2, 0)));
            w.store();
        }
    });
}

int Hensyu_All_JudanKakunin(int32_t code, GyomuMokList& catalogue)
{
    const int group = CurrentGyomu.分野コード;
    // Other groups have no such sheets, and this counts as success.
    if (group != kBunyaFish && group != kBunyaBird) return 1;
    const QString word = SummaryTableWord(group);
    // Records without a species name are dropped before anything is numbered, so grid rows and
    // output numbers refer to this filtered list and not to the catalogue.
    GyomuMokList list;
    for (const GyomuMokRecord& r : catalogue)
        if (!r.種名.isEmpty()) list.push_back(r);
    JudanKukanList sections;
    int r = damFish() ? LoadJudanKukanDam(code, sections) : LoadJudanKukan(code, sections);
    if (r != 1) return r;
    JudanMarks marks;
    marks.reset(list.size(), sections.size());
    if (CountJudanKonkai(code, word, sections, list, marks) != 1) return -1;
    if (CountJudanZenkai(code, sections, list, marks) != 1) return -1;
    // Sheets are written in order, and the first result other than 1 stops the rest and is
    // returned.
    r = SaveJudanKakunin1(code, word, list);
    if (r == 1) r = SaveJudanKakunin2(code, word, sections);
    if (r == 1) r = SaveJudanKakunin3(code, word, sections, list, marks);
    if (r == 1) r = SaveJudanKakunin4(code, word, sections, list, marks);
    return r;
}

}  // namespace fendle
