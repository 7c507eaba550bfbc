// The qualitative-collection checklists of the benthic field survey sheet 1:
// for every district and round of the project, one line per environment
// class, the class's qualitative spot rows summed (presence and collection
// the largest value, the reason the smallest text, the areas summed); a class
// without spot rows gets a line marked absent and not collected. The spots
// are read in one grouped query and matched to the blocks in memory.

#include "aggregation/benthic/BenthicSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <climits>
#include <map>
#include <tuple>

namespace fendle {

namespace {

QString utf(const char* s) { return QString::fromUtf8(s); }

// One row of the class list. For a lake only benthic and benthicName are filled, because the lake
// list has a single code per class; water and waterName then stay as constructed and are not
// written.
struct ChecklistClass {
    Value water, benthic, benthicName, waterName;
};

// One grouped line of spot rows.
struct ChecklistGroup {
    // The field whole takes FLD05, whose meaning depends on the sheet: the summed whole area for a
    // river, but the smallest remark text for a lake. RunTeiChecklist writes it to 全体面積 or 備考
    // accordingly.
    Value water, benthic, benthicName, other, waterName, present, collected, reason, area, whole;
};

using GroupKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // district, round, water class, benthic class

// Null and empty both become INT32_MIN, so a class without a code still matches spot rows without
// one. The class side and the spot side of a key must both go through this function, or they would
// not meet in the map.
int32_t keyPart(const Value& v) { return v.isNullOrEmpty() ? INT32_MIN : vb::CLng(v); }

// The names and the free text stand in GROUP BY beside the codes, so one class can return several
// lines in the same block, for example two spots with different free texts. The aliases FLD01 to
// FLD05 let the reading loop treat both statements alike. The one parameter is the project code.
QString groupingSql(bool lake)
{
    // The lake table is grouped by its water class code alone; the reading loop then uses that
    // code as the benthic class.
    if (lake)
        return QStringLiteral(
            "SELECT 調査地区, 調査回, 水域環境区分コード, 水域環境区分その他, 水域環境区分ダム湖, "
            "MAX(環境の有無) AS FLD01, MAX(採集の実施) AS FLD02, MIN(理由) AS FLD03, SUM(採集面積) AS FLD04, MIN(備考_定性) AS FLD05 "
            "FROM [T_底生箇所_ダム湖] WHERE 業務コード = ? AND 底生調査区分コード = 1 "
            "GROUP BY 調査地区, 調査回, 水域環境区分コード, 底生調査区分コード, 水域環境区分その他, 水域環境区分ダム湖");
    return QStringLiteral(
        "SELECT 調査地区, 調査回, 水域環境区分コード, 底生環境区分コード, 底生環境区分, 底生環境区分その他, 水域環境区分, "
        "MAX(環境の有無) AS FLD01, MAX(採集の実施) AS FLD02, MIN(理由) AS FLD03, SUM(採集面積) AS FLD04, SUM(全体の面積) AS FLD05 "
        "FROM [T_底生箇所] WHERE 業務コード = ? AND 底生調査区分コード = 1 "
        "GROUP BY 調査地区, 調査回, 水域環境区分コード, 底生環境区分コード, 底生調査区分コード, 底生環境区分, 底生環境区分その他, 水域環境区分");
}

// A Null or empty code is answered before CLng sees it, so a class without a water code simply
// counts as not rapids.
bool isRapids(const Value& water)
{
    if (water.isNullOrEmpty()) return false;
    const int32_t c = vb::CLng(water);
    return c == 1000 || c == 1010;
}

}  // namespace

// This sheet and TeiChecklistRiverZone write the same target table. Each run first deletes the
// project's rows there, so of two runs for one project only the later one's lines remain.
const TeiChecklistSheet& TeiChecklistRiver()
{
    static const TeiChecklistSheet s{"Hensyu_Tei_GentiCyosa1_4", "T_底生動物_現地調査票1_4", "Q_底生箇所",
                                     "Q_定性採集_調査対象環境区分", false, false};
    return s;
}

// Differs from the river sheet in its class list and in the last flag, which makes RunTeiChecklist
// write 瀬 as the name of water classes 1000 and 1010.
const TeiChecklistSheet& TeiChecklistRiverZone()
{
    static const TeiChecklistSheet s{"Hensyu_Tei_GentiCyosa1_4_Ksn", "T_底生動物_現地調査票1_4", "Q_底生箇所",
                                     "Q_定性採集_調査対象環境区分_ダム湖", false, true};
    return s;
}

const TeiChecklistSheet& TeiChecklistLake()
{
    static const TeiChecklistSheet s{"Hensyu_Tei_GentiCyosa1_5_Dam", "T_底生動物_現地調査票1_1（ダム湖）_5", "Q_底生箇所_ダム湖",
                                     "底生環境区分マスタ_ダム湖", true, false};
    return s;
}

// Reads blocks, classes and spot groups into memory first and opens the target last. One recordset
// variable serves all four queries in turn, so each is closed before the next is opened. Returns 1
// when all lines are written and -1 on a failure, which has then been logged or shown.
int RunTeiChecklist(int32_t code, const TeiChecklistSheet& s)
{
    const QString tag = utf(s.tag), target = utf(s.target), rounds = utf(s.rounds), classes = utf(s.classes);
    const QString spots = s.lake ? QStringLiteral("T_底生箇所_ダム湖") : QStringLiteral("T_底生箇所");
    ShowHensyuProgress(target, -1, 0);
    SyuLog(u'[' + target + u']');
    // Checked before the delete, so a missing database leaves the project's old lines in place.
    if (!AppDb.SyukeiDb || !AppDb.OutputDb) {
        LogHensyuOpenFailure(rounds, tag);
        return -1;
    }
    // The old lines go first; a failed delete would mix old and new lines.
    if (Hensyu_DeleteTable(code, target) != 1) return -1;

    RecordsetPtr rs;
    try {
        // The blocks: each district and round of the project.
        std::vector<std::pair<int32_t, int32_t>> blocks;
        // A table name cannot be bound as a parameter, so it is checked and then placed in the SQL
        // text; the project code is bound.
        if (!TableExists(AppDb.SyukeiDb, rounds) ||
            !OpenRecordsetDb(AppDb.SyukeiDb, rounds, rs,
                             QStringLiteral("SELECT 調査地区, 調査回 FROM [%1] WHERE 業務コード = ?").arg(AppDb.SyukeiDb->CheckedTableName(rounds)),
                             true, kRsReadOnly, {Value(code)})) {
            LogHensyuOpenFailure(rounds, tag);
            return -1;
        }
        // Rows are taken as they come: the order of this query decides the order of the blocks on
        // the sheet, and a row returned twice would give its lines twice.
        for (; !rs->Eof(); rs->MoveNext())
            blocks.emplace_back(rs->Fields(QStringLiteral("調査地区")).Lng(), rs->Fields(QStringLiteral("調査回")).Lng());
        CloseRecordset(rs);

        // The classes, in the order their list gives them.
        std::vector<ChecklistClass> classList;
        // The lake class list belongs to the master database, the river lists to the input
        // database. The wrong database here would end the sheet with an open failure.
        Database* classDb = s.lake ? AppDb.MasterDb.get() : AppDb.InputDb.get();
        if (!classDb || !TableExists(classDb, classes) || !OpenRecordsetDb(classDb, classes, rs,
                                         QStringLiteral("SELECT * FROM [%1]").arg(classDb->CheckedTableName(classes)), true,
                                         kRsReadOnly)) {
            LogHensyuOpenFailure(classes, tag);
            return -1;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            ChecklistClass c;
            if (s.lake) {
                c.benthic = rs->Fields(QStringLiteral("底生環境区分コード")).Value();
                c.benthicName = rs->Fields(QStringLiteral("底生環境区分_ダム湖")).Value();
            } else {
                c.water = rs->Fields(QStringLiteral("水域環境区分コード")).Value();
                c.benthic = rs->Fields(QStringLiteral("底生環境区分コード")).Value();
                c.benthicName = rs->Fields(QStringLiteral("底生環境区分")).Value();
                c.waterName = rs->Fields(QStringLiteral("水域環境区分")).Value();
            }
            classList.push_back(std::move(c));
        }
        CloseRecordset(rs);

        // The qualitative spot rows of the project, grouped per district,
        // round, class and differing name or free text.
        std::map<GroupKey, std::vector<ChecklistGroup>> groups;
        if (!TableExists(AppDb.SyukeiDb, spots) || !OpenRecordsetDb(AppDb.SyukeiDb, spots, rs, groupingSql(s.lake), true, kRsReadOnly, {Value(code)})) {
            LogHensyuOpenFailure(spots, tag);
            return -1;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            const auto f = [&rs](const char* c) { return rs->Fields(QString::fromUtf8(c)).Value(); };
            ChecklistGroup g;
            g.water = f("水域環境区分コード");
            if (s.lake) {
                // The lake's only class code is copied into benthic, so that the key and the
                // output column 底生環境区分コード are filled the same way for both kinds of sheet.
                g.benthic = g.water;
                g.benthicName = f("水域環境区分ダム湖");
                g.other = f("水域環境区分その他");
            } else {
                g.benthic = f("底生環境区分コード");
                g.benthicName = f("底生環境区分");
                g.other = f("底生環境区分その他");
                g.waterName = f("水域環境区分");
            }
            g.present = f("FLD01");
            g.collected = f("FLD02");
            g.reason = f("FLD03");
            g.area = f("FLD04");
            g.whole = f("FLD05");
            // The water part is fixed to 0 for a lake, here and in the lookup below; both must
            // agree. District 2, round 1, water 1000, benthic 3 gives {2, 1, 1000, 3} on a river
            // and {2, 1, 0, 3} for a lake with class 3. A Null district or round becomes INT32_MIN
            // rather than raising an error.
            const GroupKey key{rs->Fields(QStringLiteral("調査地区")).LngOr(INT32_MIN), rs->Fields(QStringLiteral("調査回")).LngOr(INT32_MIN),
                               s.lake ? 0 : keyPart(g.water), keyPart(g.benthic)};
            // Groups that share a key but differ in name or free text are collected in the order
            // read, and each becomes a line of its own.
            groups[key].push_back(std::move(g));
        }
        CloseRecordset(rs);

        if (!TableExists(AppDb.OutputDb, target) ||
            !OpenRecordsetDb(AppDb.OutputDb, target, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(AppDb.OutputDb->CheckedTableName(target)), true,
                             kRsDenyReadWrite, {Value(code)})) {
            LogHensyuOpenFailure(target, tag);
            return -1;
        }
        const auto put = [&rs](const char* c, const Value& v) { rs->Fields(QString::fromUtf8(c)) = v; };
        // Only Null is replaced. MAX gives Null when no spot of the group has a value, and such a
        // group is written as absent or not collected.
        const auto orZero = [](const Value& v) { return v.isNull() ? Value(int16_t(0)) : v; };
        int32_t n = 0;
        for (const auto& [district, round] : blocks) {
            // The class list drives the output: each block gets its classes in list order, and a
            // spot group appears only when its class is in that list.
            for (const ChecklistClass& c : classList) {
                const GroupKey key{district, round, s.lake ? 0 : keyPart(c.water), keyPart(c.benthic)};
                const auto found = groups.find(key);
                const bool none = found == groups.end();
                // A class without spot rows gets one blank group, so the loop below runs once for
                // it. The values then come from the class list and from fixed defaults, not from
                // that blank group.
                const std::vector<ChecklistGroup> lines = none ? std::vector<ChecklistGroup>(1) : found->second;
                for (const ChecklistGroup& g : lines) {
                    rs->AddNew();
                    put("業務コード", Value(code));
                    put("出力順", Value(++n));
                    put("調査地区", Value(district));
                    put("調査回", Value(round));
                    // With spot rows the names are those stored with the spots, which can differ
                    // from the class list; the list's names serve only for a class without spots.
                    put("底生環境区分コード", none ? c.benthic : g.benthic);
                    put("底生環境区分", none ? c.benthicName : g.benthicName);
                    put("底生環境区分その他", none ? Value(QString()) : g.other);
                    if (!s.lake) {
                        const Value water = none ? c.water : g.water;
                        put("水域環境区分コード", water);
                        // Only the name is replaced, the code stays: water class 1010 is written
                        // as code 1010 with the name 瀬 when seForRapids is set.
                        put("水域環境区分", s.seForRapids && isRapids(water) ? Value(QStringLiteral("瀬"))
                                                                            : (none ? c.waterName : g.waterName));
                    }
                    put("環境の有無", none ? Value(int16_t(0)) : orZero(g.present));
                    put("採集の実施", none ? Value(int16_t(0)) : orZero(g.collected));
                    // Unlike the two presence columns, the reason and the areas keep a Null from
                    // the spot rows, so a Null area differs from the 0 written for a class without
                    // spots.
                    put("理由", none ? Value(QString()) : g.reason);
                    put("採集面積", none ? Value(0.0) : g.area);
                    if (s.lake)
                        put("備考", none ? Value(QString()) : g.whole);
                    else
                        put("全体面積", none ? Value(0.0) : g.whole);
                    rs->Update();
                }
            }
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
    AddProgressLine(QStringLiteral("《") + target + QStringLiteral("》 出力完了"));
    return 1;
}

int Hensyu_Tei_GentiCyosa1_4(int32_t code) { return RunTeiChecklist(code, TeiChecklistRiver()); }
int Hensyu_Tei_GentiCyosa1_4_Ksn(int32_t code) { return RunTeiChecklist(code, TeiChecklistRiverZone()); }
int Hensyu_Tei_GentiCyosa1_5_Dam(int32_t code) { return RunTeiChecklist(code, TeiChecklistLake()); }

}  // namespace fendle
