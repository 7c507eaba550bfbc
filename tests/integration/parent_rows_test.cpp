// The rows that name a parent (a period, a district, a round, a spot or a
// collection) follow it through every delete and renumbering, and no new
// parent given a freed number inherits them. One checker over the schema:
// after each action of the table below, driven through the windows over the
// sample survey of both editions, every row of every table whose 調査地区,
// 調査回 or 調査箇所 (箇所番号, 採集番号) stands beside 業務コード names a parent
// that stands, and the same parent it named before, compared by the
// parent's content (a district's 地区名, a round's season, a period's season
// and 時期, a spot's GISリンクキー), and a row that went named a parent that
// went (a delete takes no row of a unit that stays). The tables come from
// the database's own catalog, read by the checker's own rules (never the
// program's; a finding's keys are what its check's key columns hold); the
// actions are the test's own:
//
// - period 行削除 + 保存: two periods added at the end, rows naming the
//   second planted (an important-species row and a name-check finding, no
//   round); the first deleted and the list saved (the second takes the
//   first's number, its rows with it), then the second's delete refused;
// - a stored gap: a period stored two numbers after the last, rows naming
//   the number between planted; a save refused where it would move the
//   period onto that number;
// - 上へ移動 and 下へ移動, each saved without a box, the two periods changing
//   places (a dam method row of both lists split first, as the refusal asks);
// - a district, round, spot or collection deleted: first refused while an
//   important-species row names it (the box names the list and the count),
//   then, with the kept rows gone, taken with a finding (and for birds a
//   movement) planted under it (the question names their lists and counts)
//   and a finding under another unit of the list and a person of the
//   interview record of the district's number, which stay; a district
//   and a spot then added again under the same number through the window.
//
// A row planted as an orphan (a period's rows without their period) is
// known as one before the action and must come out of it as it went in.

#include "entry/amphibians_insects/AmphibianDistrictForm.h"
#include "entry/amphibians_insects/InsectCollectionForm.h"
#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/DistrictForm.h"
#include "entry/benthic/PlanktonMethodForm.h"
#include "entry/birds/BirdDistrictForm.h"
#include "entry/birds/BirdSpotForm.h"
#include "entry/common/DistrictListForm.h"
#include "PeriodWindows.h"
#include "entry/common/PeriodListForm.h"
#include "entry/common/RoundForm.h"
#include "entry/fish/FishDistrictForm.h"
#include "entry/fish/FishPeriodForm.h"
#include "entry/fish/FishSpotForm.h"
#include "entry/plants/CompositionQuadratForm.h"
#include "entry/plants/PlantDistrictForm.h"
#include "entry/plants/PlantPeriodForm.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "projects/NumberDialog.h"
#include "projects/SurveyPeriods.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace fendle::test::parent_rows {
namespace {

// ---------------------------------------------------------------------------
// The checker

// Tables whose 調査回 is no period's: the period tables themselves and the
// headers of the base-map lists (調査回 always 1).
const char16_t* const kNoPeriodRound[] = {
    u"T_魚類時期設定", u"T_魚類時期設定_ダム湖", u"T_底生時期設定", u"T_底生時期設定_ダム湖", u"T_植物時期設定", u"T_鳥類時期設定",
    u"T_両爬哺時期設定", u"T_昆虫時期設定", u"T_プランクトン時期設定", u"T_植物水域調査_早瀬淵干潟_回", u"T_植物水域調査_止水域湧水_回",
    u"T_植物水域調査_流入支川等_回", u"T_植物水域調査_河床型_回", u"T_植物水域調査_水辺環境_回", u"T_植物構造物調査_護岸等_回",
    u"T_植物構造物調査_河川横断工作物_回",
};

// A group's period tables: the planning list's, and the lake list's of the
// groups with lake districts (with the district table whose Flag 1 marks them).
struct PeriodTables {
    QString planning, lake, districts, dateColumn;
};
PeriodTables PeriodTablesOf(int group)
{
    switch (group) {
    case 1: return {QStringLiteral("T_魚類時期設定"), QStringLiteral("T_魚類時期設定_ダム湖"), QStringLiteral("T_魚類調査地区"), QStringLiteral("時期")};
    case 2: return {QStringLiteral("T_底生時期設定"), QStringLiteral("T_底生時期設定_ダム湖"), QStringLiteral("T_底生調査地区"), QStringLiteral("時期")};
    case 3: return {QStringLiteral("T_植物時期設定"), {}, {}, QStringLiteral("調査時期")};
    case 4: return {QStringLiteral("T_鳥類時期設定"), {}, {}, QStringLiteral("時期")};
    case 5: return {QStringLiteral("T_両爬哺時期設定"), {}, {}, QStringLiteral("時期")};
    case 6: return {QStringLiteral("T_昆虫時期設定"), {}, {}, QStringLiteral("時期")};
    default: return {QStringLiteral("T_プランクトン時期設定"), {}, {}, QStringLiteral("時期")};
    }
}

// The entries of a typed list ("1、2", "St.1, St.2"), half width.
QStringList EntriesOf(const QString& list)
{
    QStringList out;
    for (const QString& e : list.split(QRegularExpression(QStringLiteral("[、，,\\s]+")), Qt::SkipEmptyParts)) out << cp932::toNarrow(e);
    return out;
}

// What a row names, part by part: its district, round and spot (each the
// parents that stand with the number, table by table, and their content) and
// its periods (their season and 時期). A part missing its parent says so.
struct Named {
    std::map<QString, std::map<QString, QString>> units;  // "district 2" -> table -> content
    std::map<QString, QString> periods;                   // "period 2" -> content, "missing"
    QString keys;                                         // the numbers it names, for the messages
    QString cells;                                        // the row's other columns
    std::set<QString> parents;                            // each parent it names, by number, table and content
    bool missing() const
    {
        for (const auto& [part, parents] : units)
            if (parents.empty()) return true;
        for (const auto& [part, content] : periods)
            if (content == QStringLiteral("missing")) return true;
        return false;
    }
    QString text() const
    {
        QStringList parts;
        for (const auto& [part, parents] : units) {
            QStringList ps;
            for (const auto& [t, c] : parents) ps << t + u'=' + c;
            parts << part + u'{' + (ps.isEmpty() ? QStringLiteral("missing") : ps.join(u',')) + u'}';
        }
        for (const auto& [part, content] : periods) parts << part + u'{' + content + u'}';
        return keys + u' ' + parts.join(u' ') + QStringLiteral(" | ") + cells;
    }
};

class ParentChecker {
public:
    ParentChecker(Database& input, Database& master, int32_t project, int group, bool dam)
        : in_(input), master_(master), project_(project), group_(group), dam_(dam)
    {
        // the catalog of an edition's sample, read once a run (every case works a fresh copy of it)
        static std::map<bool, std::map<QString, TableDef>> catalogs;
        std::map<QString, TableDef>& catalog = catalogs[dam];
        if (catalog.empty())
            for (const QString& name : in_.TableNames(false)) {
                const auto def = in_.TableDefinition(name);
                if (!def || def->isView) continue;
                catalog[def->name] = *def;
            }
        defs_ = catalog;
        const auto has = [&](const QString& t, const char* c) { return defs_.at(t).field(QString::fromUtf8(c)) != nullptr; };
        for (const auto& [t, def] : defs_) {
            if (!has(t, "業務コード") || !has(t, "調査地区")) continue;
            // a district: its name beside its number; a round: a season beside its district and
            // number (no species, no spot); a spot or collection: its map key or its collection
            // number beside its round (no setting, no species)
            if (has(t, "地区名") && !has(t, "調査回")) districtTables_ << t;
            const bool spot = has(t, "箇所番号") || has(t, "採集番号");
            if (has(t, "調査回") && has(t, "季節コード") && !has(t, "種名") && !spot) roundTables_ << t;
            if (has(t, "調査回") && spot && (has(t, "GISリンクキー") || has(t, "採集番号")) && !has(t, "調査設定ID") && !has(t, "種名")) spotTables_ << t;
        }
        periods_ = PeriodTablesOf(group);
        // the table each check of the group reads, by its 調査分類, and the columns its findings' keys hold
        auto rs = in_.OpenRecordset(QStringLiteral("SELECT TableNo, 結果テーブル, キーフィールド1, キーフィールド2, キーフィールド3 FROM エラーチェック設定 "
                                                   "WHERE 分野コード = ? AND モード = ?"),
                                    kRsReadOnly, {Value(group), Value(dam ? 1 : 0)});
        for (; !rs->Eof(); rs->MoveNext()) {
            Check& c = checks_[rs->Fields(0).LngOr(0)];
            c.table = rs->Fields(1).StrOr().trimmed();
            for (int k = 0; k < 3; ++k) c.keys[k] = rs->Fields(2 + k).StrOr().trimmed().section(u'.', -1);
        }
        for (const char16_t* t : kNoPeriodRound) noPeriod_.insert(QString::fromUtf16(t));
    }

    // Every row of the project that names a parent: "table#rowid" -> what it names.
    std::map<QString, Named> read()
    {
        loadParents();
        std::map<QString, Named> out;
        for (const auto& [t, def] : defs_) {
            const FieldInfo* district = def.field(QStringLiteral("調査地区"));
            const FieldInfo* round = def.field(QStringLiteral("調査回"));
            const QString spotColumn = spotColumnOf(def);
            if (!district && !round && spotColumn.isEmpty()) continue;
            QString project;
            if (def.field(QStringLiteral("業務コード"))) project = QStringLiteral("業務コード = ?");
            else if (t == QStringLiteral("T_植生断面調査結果"))
                project = QStringLiteral("調査断面ID IN (SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ?)");
            else continue;
            auto rs = in_.OpenRecordset(QStringLiteral("SELECT rowid AS 行の番号, * FROM [%1] WHERE %2").arg(t, project), kRsReadOnly, {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext()) {
                // a row that names no parent (a staff row of an interview record) is kept too: no delete
                // takes it (but for the rows of a period list and a base-map header, which their own save writes)
                const Named n = named(t, def, *rs, spotColumn);
                if (n.units.empty() && n.periods.empty() && noPeriod_.count(t)) continue;
                out[t + u'#' + QString::number(static_cast<qlonglong>(rs->Fields(0).Value().rawNumber()))] = n;
            }
        }
        return out;
    }

    // The parents that stand as the last read found them, each as a row names it.
    std::set<QString> standing() const
    {
        std::set<QString> out;
        for (const auto& [d, parents] : districts_)
            for (const auto& [t, c] : parents) out.insert(unitName(QString::number(d), t, c));
        for (const auto& [k, parents] : rounds_)
            for (const auto& [t, c] : parents) out.insert(unitName(QStringLiteral("%1-%2").arg(k.first).arg(k.second), t, c));
        for (const auto& [k, parents] : spots_)
            for (const auto& [t, c] : parents)
                out.insert(unitName(QStringLiteral("%1-%2-%3").arg(std::get<0>(k)).arg(std::get<1>(k)).arg(std::get<2>(k)), t, c));
        for (const auto& [n, c] : planning_) out.insert(periodName(false, n, c));
        for (const auto& [n, c] : lake_) out.insert(periodName(true, n, c));
        return out;
    }

    // The rows after an action against those before it: a row that stands
    // names what it named (a parent of another list that went may drop out
    // of a part that names every list's, never the last); a new row names
    // parents that stand; a row that went named a parent that went (standing:
    // the parents after the action).
    static QStringList differences(const std::map<QString, Named>& before, const std::map<QString, Named>& after, const std::set<QString>& standing)
    {
        QStringList out;
        for (const auto& [key, was] : before) {
            if (after.count(key)) continue;
            bool parentWent = false;
            for (const QString& parent : was.parents) parentWent = parentWent || !standing.count(parent);
            if (!parentWent) out << QStringLiteral("a row went while every parent it named stands (or it named none): ") + key + u' ' + was.text();
        }
        for (const auto& [key, now] : after) {
            const auto was = before.find(key);
            if (was == before.end()) {
                if (now.missing()) out << QStringLiteral("new row names a parent that does not stand: ") + key + u' ' + now.text();
                continue;
            }
            bool same = now.periods == was->second.periods && now.units.size() == was->second.units.size();
            for (const auto& [part, parents] : now.units) {
                const auto p = was->second.units.find(part);
                if (p == was->second.units.end()) {
                    same = false;
                    continue;
                }
                if (parents.empty() && !p->second.empty()) same = false;  // its parent went and the row stayed
                // Each parent that stood with the number and stands still has its content; a parent
                // of another list given the number may join them only while every one stands.
                bool kept = true;
                for (const auto& [table, content] : p->second) {
                    const auto c = parents.find(table);
                    if (c == parents.end()) kept = false;
                    else if (c->second != content) same = false;  // another parent under its number
                }
                for (const auto& [table, content] : parents)
                    if (!p->second.count(table) && !kept) same = false;
            }
            if (!same) out << key + QStringLiteral("\n    before: ") + was->second.text() + QStringLiteral("\n    after:  ") + now.text();
        }
        return out;
    }

private:
    static QString unitName(const QString& keys, const QString& table, const QString& content) { return keys + u' ' + table + u'=' + content; }
    static QString periodName(bool lake, int n, const QString& content)
    {
        return (lake ? QStringLiteral("lake period ") : QStringLiteral("period ")) + QString::number(n) + u'=' + content;
    }

    static QString spotColumnOf(const TableDef& def)
    {
        for (const char* c : {"採集番号", "調査箇所", "箇所番号"})
            if (const FieldInfo* f = def.field(QString::fromUtf8(c))) return f->name;
        return QString();
    }

    void loadParents()
    {
        districts_.clear();
        rounds_.clear();
        spots_.clear();
        planning_.clear();
        lake_.clear();
        lakeDistricts_.clear();
        lakeTexts_.clear();
        for (const QString& t : districtTables_) {
            // a quadrat of the composition list has a 地区番号 and no 地区名
            const QString number = defs_.at(t).field(QStringLiteral("地区番号")) ? QStringLiteral("地区番号") : QStringLiteral("''");
            auto rs = in_.OpenRecordset(QStringLiteral("SELECT 調査地区, %1, 地区名 FROM [%2] WHERE 業務コード = ?").arg(number, t), kRsReadOnly, {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext())
                districts_[rs->Fields(0).LngOr(0)][t] = rs->Fields(1).StrOr(QStringLiteral("NULL")) + u'/' + rs->Fields(2).StrOr(QStringLiteral("NULL"));
        }
        for (const QString& t : roundTables_) {
            auto rs = in_.OpenRecordset(QStringLiteral("SELECT 調査地区, 調査回, 季節コード FROM [%1] WHERE 業務コード = ?").arg(t), kRsReadOnly, {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext())
                rounds_[{rs->Fields(0).LngOr(0), rs->Fields(1).LngOr(0)}][t] = rs->Fields(2).StrOr(QStringLiteral("NULL"));
        }
        for (const QString& t : spotTables_) {
            const QString number = defs_.at(t).field(QStringLiteral("採集番号")) ? QStringLiteral("採集番号") : QStringLiteral("箇所番号");
            const bool gis = defs_.at(t).field(QStringLiteral("GISリンクキー")) != nullptr;
            auto rs = in_.OpenRecordset(QStringLiteral("SELECT 調査地区, 調査回, %1, %2 FROM [%3] WHERE 業務コード = ? ORDER BY %2")
                                            .arg(number, gis ? QStringLiteral("GISリンクキー") : QStringLiteral("'-'"), t),
                                        kRsReadOnly, {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext()) {
                QString& c = spots_[{rs->Fields(0).LngOr(0), rs->Fields(1).LngOr(0), rs->Fields(2).LngOr(0)}][t];
                c += (c.isEmpty() ? QString() : QStringLiteral(";")) + rs->Fields(3).StrOr(QStringLiteral("NULL"));
            }
        }
        const auto periodsOf = [&](const QString& table, std::map<int, QString>& out) {
            if (table.isEmpty()) return;
            auto rs = in_.OpenRecordset(QStringLiteral("SELECT 調査回, 季節コード, %1 FROM [%2] WHERE 業務コード = ?").arg(periods_.dateColumn, table), kRsReadOnly,
                                        {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext()) out[rs->Fields(0).LngOr(0)] = rs->Fields(1).StrOr(QStringLiteral("NULL")) + u'|' + rs->Fields(2).StrOr(QStringLiteral("NULL"));
        };
        periodsOf(periods_.planning, planning_);
        if (dam_) periodsOf(periods_.lake, lake_);
        if (dam_ && !periods_.districts.isEmpty()) {
            auto rs = in_.OpenRecordset(QStringLiteral("SELECT 調査地区, 地区番号, Nz(Flag, 0) FROM [%1] WHERE 業務コード = ?").arg(periods_.districts), kRsReadOnly,
                                        {Value(project_)});
            for (; !rs->Eof(); rs->MoveNext()) {
                const bool lake = rs->Fields(2).LngOr(0) == 1;
                if (lake) lakeDistricts_.insert(rs->Fields(0).LngOr(0));
                lakeTexts_[cp932::toNarrow(rs->Fields(1).StrOr().trimmed())] = lake;
            }
        }
    }

    // A key column's number; 0 for none (Null, 0, -1, text).
    static int32_t keyOf(Recordset& rs, const QString& column)
    {
        const Value v = rs.Fields(column).Value();
        if (v.isNullOrEmpty() || v.type() == Value::Type::String) return 0;
        const int32_t n = static_cast<int32_t>(vb::CLng(v));
        return n > 0 ? n : 0;
    }

    QString periodContent(const std::map<int, QString>& list, int32_t n) const
    {
        const auto it = list.find(n);
        return it == list.end() ? QStringLiteral("missing") : it->second;
    }

    Named named(const QString& t, const TableDef& def, Recordset& rs, const QString& spotColumn) const
    {
        Named n;
        // a row filed under another table's number names what that table's rows name
        const TableDef* filed = nullptr;
        if (def.field(QStringLiteral("テーブル番号"))) {
            const QString name = vb::CStr(master_.Scalar(QStringLiteral("SELECT テーブル名称 FROM テーブル名称マスタ WHERE テーブル番号 = ?"),
                                                         {Value(rs.Fields(QStringLiteral("テーブル番号")).LngOr(-1))}));
            // the registry's name against the catalog's, both half width
            for (const auto& [table, tableDef] : defs_)
                if (cp932::toNarrow(table) == cp932::toNarrow(name)) filed = &tableDef;
            if (!filed) return n;
        }
        // a finding's keys hold what its check's key columns hold (a literature check's 調査地区 its catalogue)
        const Check* check = nullptr;
        if (def.field(QStringLiteral("調査分類")))
            if (const auto it = checks_.find(rs.Fields(QStringLiteral("調査分類")).LngOr(-1)); it != checks_.end()) check = &it->second;
        const auto checkKeys = [&](int k, const QString& column) { return !check || (column.isEmpty() ? !check->keys[k].isEmpty() : check->keys[k] == column); };
        const auto keyed = [&](const char* c) { return def.field(QString::fromUtf8(c)) && (!filed || filed->field(QString::fromUtf8(c))); };
        const int32_t d = keyed("調査地区") && checkKeys(0, QStringLiteral("調査地区")) ? keyOf(rs, QStringLiteral("調査地区")) : 0;
        const FieldInfo* roundField = def.field(QStringLiteral("調査回"));
        const bool roundNumber = roundField && roundField->type != dbText && roundField->type != dbMemo;
        const int32_t r = keyed("調査回") && checkKeys(1, QStringLiteral("調査回")) && roundNumber && !noPeriod_.count(t) ? keyOf(rs, QStringLiteral("調査回")) : 0;
        const int32_t s = !spotColumn.isEmpty() && checkKeys(2, QString()) && (!filed || filed->field(spotColumn) || filed->field(QStringLiteral("箇所番号")))
                              ? keyOf(rs, spotColumn)
                              : 0;
        const bool lake = d && lakeDistricts_.count(d);
        n.keys = QStringLiteral("[%1-%2-%3]").arg(d).arg(r).arg(s);
        // The list the row is of: its table's, a finding's checked table's, a
        // staff row's filed table's. A list is its district table and the
        // tables whose names begin as it does ("T_植物組成調査…"); a line or
        // a lake list the end of the name ("…T", "…_ダム湖"). A row of no
        // list's names the parents of every list with the number.
        QString own = filed ? filed->name : t;
        if (check) own = check->table;
        QString stem;
        for (const QString& dt : districtTables_) {
            const QString prefix = dt.left(dt.size() - 2);  // less "地区"
            if (own.startsWith(prefix) && prefix.size() > stem.size()) stem = prefix;
        }
        const auto tagOf = [](const QString& name) {
            if (name.endsWith(QStringLiteral("_ダム湖"))) return QStringLiteral("_ダム湖");
            if (name.endsWith(QStringLiteral("回T")) || name.endsWith(QStringLiteral("結果T")) || name.endsWith(QStringLiteral("種類T"))) return QStringLiteral("T");
            if (name.endsWith(QStringLiteral("回F")) || name.endsWith(QStringLiteral("結果F"))) return QStringLiteral("F");
            return QString();
        };
        const QString tag = tagOf(own);
        const auto ofList = [&](const std::map<QString, QString>& parents, bool tagged) {
            std::map<QString, QString> out;
            for (const auto& [table, content] : parents)
                if ((stem.isEmpty() || table.startsWith(stem)) && (!tagged || tag.isEmpty() || tagOf(table) == tag)) out[table] = content;
            return out;
        };
        if (d) {
            const auto it = districts_.find(d);
            std::map<QString, QString> parents = it == districts_.end() ? std::map<QString, QString>() : ofList(it->second, false);
            // a register's row names the district whose 地区番号 it holds, where one does
            if (stem.isEmpty() && def.field(QStringLiteral("地区番号"))) {
                const QString number = rs.Fields(QStringLiteral("地区番号")).StrOr().trimmed();
                std::map<QString, QString> byNumber;
                for (const auto& [table, content] : parents)
                    if (!number.isEmpty() && content.section(u'/', 0, 0) == number) byNumber[table] = content;
                if (!byNumber.empty()) parents = byNumber;
            }
            n.units[QStringLiteral("district")] = parents;
            for (const auto& [table, content] : parents) n.parents.insert(unitName(QString::number(d), table, content));
        }
        if (r) {
            const std::map<int, QString>& list = lake ? lake_ : planning_;
            const auto round = d ? rounds_.find({d, r}) : rounds_.end();
            const std::map<QString, QString> parents = round == rounds_.end() ? std::map<QString, QString>() : ofList(round->second, true);
            if (d) n.units[QStringLiteral("round")] = parents;
            for (const auto& [table, content] : parents) n.parents.insert(unitName(QStringLiteral("%1-%2").arg(d).arg(r), table, content));
            // a round added without a period is a parent of its own
            const QString content = periodContent(list, r);
            if (content != QStringLiteral("missing")) n.parents.insert(periodName(lake, r, content));
            n.periods[QStringLiteral("period")] = content == QStringLiteral("missing") && !parents.empty() ? QStringLiteral("none") : content;
        }
        if (d && r && s) {
            const auto it = spots_.find({d, r, s});
            n.units[QStringLiteral("spot")] = it == spots_.end() ? std::map<QString, QString>() : ofList(it->second, true);
            for (const auto& [table, content] : n.units[QStringLiteral("spot")])
                n.parents.insert(unitName(QStringLiteral("%1-%2-%3").arg(d).arg(r).arg(s), table, content));
        }
        // a typed list of rounds names periods of the list of the districts its 地区番号 names
        if (roundField && !roundNumber && !noPeriod_.count(t)) {
            bool lakeRow = false;
            if (def.field(QStringLiteral("地区番号")) && !def.field(QStringLiteral("調査地区")))
                for (const QString& e : EntriesOf(rs.Fields(QStringLiteral("地区番号")).StrOr()))
                    if (lakeTexts_.count(e) && lakeTexts_.at(e)) lakeRow = true;
            int entry = 0;
            for (const QString& e : EntriesOf(rs.Fields(QStringLiteral("調査回")).StrOr())) {
                bool number = !e.isEmpty();
                for (QChar c : e) number = number && c.isDigit();
                ++entry;
                // an entry that is no number (a word a surveyor typed in the list) names no period
                if (!number) continue;
                const QString content = periodContent(lakeRow ? lake_ : planning_, e.toInt());
                n.periods[QStringLiteral("period of entry %1").arg(entry)] = content;
                if (content != QStringLiteral("missing")) n.parents.insert(periodName(lakeRow, e.toInt(), content));
            }
        }
        QStringList cells;
        for (int i = 1; i < rs.FieldCount(); ++i) {
            const QString name = rs.Fields(i).Name();
            if (name == QStringLiteral("調査地区") || name == QStringLiteral("調査回") || name == spotColumn) continue;
            cells << name + u'=' + rs.Fields(i).StrOr(QStringLiteral("NULL"));
        }
        n.cells = cells.join(u' ');
        return n;
    }

    Database& in_;
    Database& master_;
    int32_t project_;
    int group_;
    bool dam_;
    std::map<QString, TableDef> defs_;
    QStringList districtTables_, roundTables_, spotTables_;
    PeriodTables periods_;
    std::set<QString> noPeriod_;
    std::map<int32_t, std::map<QString, QString>> districts_;
    std::map<std::pair<int32_t, int32_t>, std::map<QString, QString>> rounds_;
    std::map<std::tuple<int32_t, int32_t, int32_t>, std::map<QString, QString>> spots_;
    std::map<int, QString> planning_, lake_;
    std::set<int32_t> lakeDistricts_;
    std::map<QString, bool> lakeTexts_;
    struct Check {
        QString table;    // 結果テーブル
        QString keys[3];  // the columns キーフィールド1-3 name, less their table
    };
    std::map<int32_t, Check> checks_;
};

// ---------------------------------------------------------------------------
// The actions

enum class Act { PeriodDeleteAndSave, StoredGap, Moves, District, Round, Spot };

struct ActionRow {
    Act act;
    int group;
    int subItem;
    int editions;
    const char16_t* window;
    const char16_t* units;  // the table the unit deleted lies in (a district, round, spot or collection table); a period list's table
    int check;              // 調査分類 of the name check of the unit's rows (the planted finding's)
    char follow = 'A';      // a period list's districts: every one (A), the river-type ones (R), the lake ones (L)
};

// The period lists, each worked by the three period actions.
struct PeriodListRow {
    int group;
    int subItem;
    int editions;
    const char16_t* window;
    const char16_t* table;
    int check;
    char follow;
};
const PeriodListRow kPeriodLists[] = {
    {1, 1, kBoth, u"Gyo_Tei_Ryo_JikiItiran", u"T_魚類時期設定", 1, 'R'},
    {2, 1, kBoth, u"Gyo_Tei_Ryo_JikiItiran", u"T_底生時期設定", 1, 'R'},
    {4, 1, kBoth, u"Cho_Kon_JikiItiran", u"T_鳥類時期設定", 1, 'A'},
    {5, 1, kBoth, u"Gyo_Tei_Ryo_JikiItiran", u"T_両爬哺時期設定", 1, 'A'},
    {6, 1, kBoth, u"Cho_Kon_JikiItiran", u"T_昆虫時期設定", 1, 'A'},
    {7, 1, kDam, u"Gyo_Tei_Ryo_JikiItiran", u"T_プランクトン時期設定", 3, 'A'},
    {1, 1, kDam, u"Gyo_JikiItiran_Dam", u"T_魚類時期設定_ダム湖", 9, 'L'},
    {2, 1, kDam, u"Gyo_JikiItiran_Dam", u"T_底生時期設定_ダム湖", 9, 'L'},
    {3, 1, kBoth, u"Syo_JikiItiran", u"T_植物時期設定", 1, 'A'},
    {3, 2, kBoth, u"Syo_JikiItiran", u"T_植物時期設定", 1002, 'A'},
};

const ActionRow kUnitActions[] = {
    // the district lists
    {Act::District, 1, 1, kBoth, u"Gyo_G_Tiku", u"T_魚類調査地区", 1},
    {Act::District, 2, 1, kBoth, u"Tei_G_Tiku", u"T_底生調査地区", 1},
    {Act::District, 7, 1, kDam, u"Ptn_G_Tiku", u"T_プランクトン調査地区", 3},
    {Act::District, 3, 1, kBoth, u"Syo_G_Tiku_Sou", u"T_植物相調査地区", 1},
    {Act::District, 3, 2, kBoth, u"Syo_G_Tiku_Sosei", u"T_植物組成調査地区", 1002},
    {Act::District, 3, 2, kBoth, u"Syo_Danmen_Tiku", u"T_植生断面調査地区", 1003},
    {Act::District, 4, 1, kBoth, u"Cho_G_Tiku", u"T_鳥類調査地区", 1},
    {Act::District, 5, 1, kBoth, u"Ryo_G_Tiku", u"T_両爬哺調査地区", 1},
    {Act::District, 6, 1, kBoth, u"Kon_G_Tiku", u"T_昆虫調査地区", 1},
    // the round lists
    {Act::Round, 1, 1, kBoth, u"Gyo_G_Kai", u"T_魚類調査回", 1},
    {Act::Round, 1, 1, kDam, u"Gyo_G_Kai_Dam", u"T_魚類調査回_ダム湖", 9},
    {Act::Round, 2, 1, kBoth, u"Tei_G_Kai", u"T_底生調査回", 1},
    {Act::Round, 2, 1, kDam, u"Tei_G_Kai_Dam", u"T_底生調査回_ダム湖", 9},
    {Act::Round, 7, 1, kDam, u"Ptn_G_Kai", u"T_プランクトン調査回", 3},
    {Act::Round, 3, 1, kBoth, u"Syo_G_Kai_Sou", u"T_植物相調査回", 1},
    {Act::Round, 3, 2, kBoth, u"Syo_G_Kai_Sosei", u"T_植物組成調査回", 1002},
    {Act::Round, 3, 2, kBoth, u"Syo_Danmen_Kai", u"T_植生断面調査回", 1003},
    {Act::Round, 4, 1, kRiver, u"Cho_G_Kai", u"T_鳥類調査回", 1},
    {Act::Round, 4, 1, kDam, u"Cho_G_Kai_Dam", u"T_鳥類調査回", 1},
    {Act::Round, 5, 1, kBoth, u"Ryo_Kai_T", u"T_両爬哺調査回T", 3},
    {Act::Round, 5, 1, kBoth, u"Ryo_Kai_F", u"T_両爬哺調査回F", 1},
    {Act::Round, 6, 1, kBoth, u"Kon_G_Kai", u"T_昆虫調査回", 1},
    // the spots and collections
    {Act::Spot, 1, 1, kBoth, u"Gyo_G_Kasyo", u"T_魚類調査箇所", 1},
    {Act::Spot, 2, 1, kBoth, u"Tei_G_Kasyo", u"T_底生調査箇所", 1},
    {Act::Spot, 2, 1, kDam, u"Tei_G_Kasyo_Dam", u"T_底生調査箇所_ダム湖", 9},
    {Act::Spot, 4, 1, kDam, u"Cho_G_Kasyo", u"T_鳥類調査箇所", 1},
    {Act::Spot, 6, 1, kBoth, u"Kon_G_Hohou", u"T_昆虫調査採集", 1},
    {Act::Spot, 7, 1, kDam, u"Ptn_G_Hohou", u"T_プランクトン調査方法", 3},
};

const char* ActName(Act a)
{
    switch (a) {
    case Act::PeriodDeleteAndSave: return "PeriodDeleteAndSave";
    case Act::StoredGap: return "StoredGap";
    case Act::Moves: return "Moves";
    case Act::District: return "DistrictDeleteThenNew";
    case Act::Round: return "RoundDelete";
    case Act::Spot: return "SpotDeleteThenNew";
    }
    return "";
}

// The table of actions: each period list by each period action, then the unit actions.
const std::vector<ActionRow>& Actions()
{
    static const std::vector<ActionRow> rows = [] {
        std::vector<ActionRow> out;
        for (Act act : {Act::PeriodDeleteAndSave, Act::StoredGap, Act::Moves})
            for (const PeriodListRow& l : kPeriodLists) out.push_back({act, l.group, l.subItem, l.editions, l.window, l.table, l.check, l.follow});
        out.insert(out.end(), std::begin(kUnitActions), std::end(kUnitActions));
        return out;
    }();
    return rows;
}

struct ActionCase {
    SampleEdition edition;
    int row;
};
std::vector<ActionCase> ActionCases()
{
    std::vector<ActionCase> out;
    for (SampleEdition e : {SampleEdition::River, SampleEdition::Dam})
        for (int i = 0; i < static_cast<int>(Actions().size()); ++i)
            if (Actions()[i].editions & (e == SampleEdition::Dam ? kDam : kRiver)) out.push_back({e, i});
    return out;
}

class ParentRowsTest : public ::testing::TestWithParam<ActionCase> {
protected:
    // the sample is built before the test's message-box script is installed
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam().edition);
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        StartSampleProgram(prog);
        ASSERT_TRUE(LoadMasters());
        RegisterProgramWindows();
        a_ = &Actions()[static_cast<size_t>(GetParam().row)];
        const SampleProject* p = db->survey().find(a_->group, a_->subItem);
        ASSERT_NE(p, nullptr);
        project_ = p->code;
        checker_ = std::make_unique<ParentChecker>(db->input(), db->master(), project_, a_->group, dam());
    }
    void TearDown() override
    {
        DistrictListForm::SetAddNumberDialog({});
        checker_.reset();
        EndSampleProgram();
        db.reset();
    }
    bool dam() const { return GetParam().edition == SampleEdition::Dam; }
    QString units() const { return QString::fromUtf16(a_->units); }

    // One step of an action, the checker around it: no row names another parent, none names one that went.
    void step(const char* what, const std::function<void()>& act)
    {
        SCOPED_TRACE(what);
        const std::map<QString, Named> before = checker_->read();
        act();
        if (HasFatalFailure()) return;
        const std::map<QString, Named> after = checker_->read();
        const QStringList differ = ParentChecker::differences(before, after, checker_->standing());
        EXPECT_TRUE(differ.isEmpty()) << what << ": rows that no longer name the parent they named, or went without it:\n  "
                                      << differ.join(QStringLiteral("\n  ")).toStdString();
        ++steps_;
    }

    static void click(QAbstractButton* b)
    {
        ASSERT_TRUE(b && b->isEnabled()) << (b ? b->objectName().toStdString() : std::string("no button"));
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    long count(const QString& sql, const SqlParams& params) const { return static_cast<long>(vb::CLng(db->input().Scalar(sql, params))); }
    void exec(const QString& sql, const SqlParams& params) { db->input().Execute(sql, params); }

    // The findings table of the group.
    QString findings() const
    {
        static const char16_t* const kWords[] = {u"魚類", u"底生", u"植物", u"鳥類", u"両爬哺", u"昆虫", u"プランクトン"};
        return QStringLiteral("T_") + QString::fromUtf16(kWords[a_->group - 1]) + QStringLiteral("種名エラーチェック情報");
    }
    // Rows naming a unit of the other lists: an important-species row and a
    // name-check finding marked as dealt with (a key of 0: none).
    void plantImportant(int32_t d, int32_t r, int32_t s, const QString& species)
    {
        const auto key = [](int32_t v) { return v > 0 ? Value(v) : Value::null(); };
        exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 調査地区, 調査回, 調査箇所) SELECT ?, Nz(Max(整列番号), 0) + 1, ?, ?, ?, ? FROM T_重要種一覧表"),
             {Value(project_), Value(species), key(d), key(r), key(s)});
    }
    void plantFinding(int32_t d, int32_t r, int32_t s, const QString& species)
    {
        const auto key = [](int32_t v) { return v > 0 ? Value(v) : Value::null(); };
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査分類, 種名, 調査地区, 調査回, 箇所番号, 整列番号, エラー種別, エラー名称, 対処済みフラグ) "
                            "VALUES (?, ?, ?, ?, ?, ?, 1, 1, '目録にない種名', True)")
                 .arg(findings()),
             {Value(project_), Value(a_->check), Value(species), key(d), key(r), key(s)});
    }

    // A bird seen moving during the unit's rounds (a key of 0: none).
    void plantMovement(int32_t d, int32_t r, const QString& species)
    {
        const auto key = [](int32_t v) { return v > 0 ? Value(v) : Value::null(); };
        exec(QStringLiteral("INSERT INTO T_鳥類移動 (業務コード, 種名, 個体数, 調査地区, 調査回) VALUES (?, ?, 1, ?, ?)"), {Value(project_), Value(species), key(d), key(r)});
    }

    // A person of an advice or interview record (助言・聞き取り), filed under its
    // table's number with the record's number in 調査地区: it names no district.
    void plantInterviewPerson(int32_t record, const QString& name)
    {
        const Value table = db->master().Scalar(QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = 'T_指導助言聞き取り'"));
        ASSERT_FALSE(table.isNullOrEmpty());
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 整列番号) VALUES (?, ?, 0, 0, ?, 1, ?, 1)"),
             {Value(project_), Value(record), table, Value(name)});
    }

    // A district of the period list's districts.
    int32_t districtOfList() const
    {
        if (a_->follow == 'A' || !dam()) {
            for (const char16_t* t : {u"T_魚類調査地区", u"T_底生調査地区", u"T_植物相調査地区", u"T_植物組成調査地区", u"T_鳥類調査地区", u"T_両爬哺調査地区",
                                      u"T_昆虫調査地区", u"T_プランクトン調査地区"}) {
                const long d = count(QStringLiteral("SELECT Nz(Min(調査地区), 0) FROM [%1] WHERE 業務コード = ?").arg(QString::fromUtf16(t)), {Value(project_)});
                if (d > 0) return static_cast<int32_t>(d);
            }
            return 0;
        }
        return static_cast<int32_t>(count(QStringLiteral("SELECT Nz(Min(調査地区), 0) FROM [%1] WHERE 業務コード = ? AND Nz(Flag, 0) %2 1")
                                              .arg(PeriodTablesOf(a_->group).districts, a_->follow == 'L' ? QStringLiteral("=") : QStringLiteral("<>")),
                                          {Value(project_)}));
    }

    void visit(const std::function<void(const std::function<WalkedWindow()>&)>& work)
    {
        int visited = 0;
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& open) {
                if (name != QString::fromUtf16(a_->window) || visited) return;
                ++visited;
                work(open);
            },
            [&](const SampleProject& s) { return s.code == project_; }, {}, {}, [&] { return visited > 0; });
        EXPECT_EQ(visited, 1) << "the walk reached " << QString::fromUtf16(a_->window).toStdString();
    }

    // ------------------------------------------------------------------
    // The period lists

    void addPeriod(const PeriodWidgets& f, const QString& dates)
    {
        TypeNewPeriod(f, dates);
        boxes_.clear();
        click(f.save);
        EXPECT_EQ(boxes_.texts(), QStringList());
    }
    void selectPeriod(const PeriodWidgets& f, int row)
    {
        f.list->SetActiveCell(1, row);
        QApplication::processEvents();
    }
    // The highest round number of the project's rounds.
    int roundsTop() const
    {
        int top = 0;
        for (const QString& t : db->input().TableNames(false)) {
            const auto def = db->input().TableDefinition(t);
            if (!def || !def->field(QStringLiteral("季節コード")) || !def->field(QStringLiteral("調査地区")) || !def->field(QStringLiteral("調査回")) ||
                !def->field(QStringLiteral("業務コード")) || def->field(QStringLiteral("種名")))
                continue;
            top = std::max(top, static_cast<int>(count(QStringLiteral("SELECT Nz(Max(調査回), 0) FROM [%1] WHERE 業務コード = ?").arg(def->name), {Value(project_)})));
        }
        return top;
    }
    int periodCount() const
    {
        return static_cast<int>(count(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ?").arg(units()), {Value(project_)}));
    }

    void periodDeleteAndSave(const std::function<WalkedWindow()>& open)
    {
        WalkedWindow o = open();
        const PeriodWidgets f = WidgetsOf(o.window.data());
        ASSERT_NE(f.list, nullptr);
        // the added periods have no rounds (a round added without a period, as the plankton sample's 1-3, is the next period's)
        while (periodCount() < roundsTop()) addPeriod(f, QStringLiteral("回のある時期"));
        const int n = periodCount();
        addPeriod(f, QStringLiteral("追加した時期A"));
        addPeriod(f, QStringLiteral("追加した時期B"));
        ASSERT_EQ(periodCount(), n + 2);
        // rows naming the second added period, which has no round
        const int32_t d = districtOfList();
        ASSERT_GT(d, 0);
        plantImportant(d, n + 2, 0, QStringLiteral("時期Bの重要種"));
        plantFinding(d, n + 2, 0, QStringLiteral("時期Bの確認種"));
        step("the first added period deleted and the list saved", [&] {
            selectPeriod(f, n + 1);
            boxes_.clear();
            boxes_.answer(vbOK);
            click(f.deleteRow);
            EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("%1行目を削除します。").arg(n + 1)});
            TypeBox(f.reason, QStringLiteral("削除の後に保存"));
            boxes_.clear();
            click(f.save);
            EXPECT_EQ(boxes_.texts(), QStringList());
            EXPECT_EQ(periodCount(), n + 1);
        });
        step("the period the rows name is not deleted", [&] {
            selectPeriod(f, n + 1);
            boxes_.clear();
            boxes_.answer(vbOK);
            click(f.deleteRow);
            ASSERT_EQ(boxes_.count(), 2) << boxes_.texts().join(u'\n').toStdString();
            EXPECT_TRUE(boxes_.texts().value(1).contains(QStringLiteral("重要種一覧表：1行"))) << boxes_.texts().value(1).toStdString();
            EXPECT_EQ(periodCount(), n + 1);
        });
        CloseWalked(o);
    }

    void storedGap(const std::function<WalkedWindow()>& open)
    {
        // the periods cover the rounds (a round added without a period, as the plankton sample's 1-3, gets one)
        if (periodCount() < roundsTop()) {
            WalkedWindow o = open();
            const PeriodWidgets f = WidgetsOf(o.window.data());
            ASSERT_NE(f.list, nullptr);
            while (periodCount() < roundsTop()) addPeriod(f, QStringLiteral("回のある時期"));
            CloseWalked(o);
        }
        const int n = periodCount();
        ASSERT_EQ(count(QStringLiteral("SELECT Nz(Max(調査回), 0) FROM [%1] WHERE 業務コード = ?").arg(units()), {Value(project_)}), n);
        // a period stored after a gap, and rows under the number between (of a period deleted before)
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査回, 季節コード, %2, 選定根拠) VALUES (?, ?, 1, '間の後の時期', '根拠')")
                 .arg(units(), PeriodTablesOf(a_->group).dateColumn),
             {Value(project_), Value(n + 2)});
        const int32_t d = districtOfList();
        ASSERT_GT(d, 0);
        plantImportant(d, n + 1, 0, QStringLiteral("間の重要種"));
        plantFinding(d, n + 1, 0, QStringLiteral("間の確認種"));
        WalkedWindow o = open();
        const PeriodWidgets f = WidgetsOf(o.window.data());
        ASSERT_NE(f.list, nullptr);
        step("a save that would move the period onto the gap", [&] {
            selectPeriod(f, 1);
            TypeBox(f.reason, QStringLiteral("間のある一覧の保存"));
            boxes_.clear();
            click(f.save);
            ASSERT_EQ(boxes_.count(), 1) << "the save renumbers the period after the gap onto the rows' number";
            EXPECT_TRUE(boxes_.texts().value(0).contains(QStringLiteral("調査時期のない調査回[%1]").arg(n + 1))) << boxes_.texts().value(0).toStdString();
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 業務コード = ? AND 調査回 = ?").arg(units()), {Value(project_), Value(n + 2)}), 1);
        });
        CloseWalked(o);
    }

    // The list's periods in number order, each by its season, dates and reason.
    QStringList periodContents() const
    {
        QStringList out;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT 季節コード, %1, 選定根拠 FROM [%2] WHERE 業務コード = ? ORDER BY 調査回")
                                                .arg(PeriodTablesOf(a_->group).dateColumn, units()),
                                            kRsReadOnly, {Value(project_)});
        for (; !rs->Eof(); rs->MoveNext())
            out << rs->Fields(0).StrOr(QStringLiteral("NULL")) + u'|' + rs->Fields(1).StrOr(QStringLiteral("NULL")) + u'|' + rs->Fields(2).StrOr(QStringLiteral("NULL"));
        return out;
    }

    void moves(const std::function<WalkedWindow()>& open)
    {
        // a method row of both lists stops a renumbering of either (the renumbering's own case):
        // split as the refusal asks, so that every move is saved
        if (dam() && a_->follow != 'A') SplitMethodRowsOfBothLists(db->input(), project_, PeriodTablesOf(a_->group).districts);
        WalkedWindow o = open();
        const PeriodWidgets f = WidgetsOf(o.window.data());
        ASSERT_NE(f.list, nullptr);
        // two periods at least, to move
        while (periodCount() < 2) addPeriod(f, QStringLiteral("動かす時期%1").arg(periodCount() + 1));
        const int n = periodCount();
        // the period of a row moved onto the row beside it and the list saved: the two change places
        const auto moved = [&](int row, QAbstractButton* button, int beside) {
            QStringList expected = periodContents();
            ASSERT_EQ(expected.size(), n);
            ASSERT_NE(expected[row - 1], expected[beside - 1]) << "the moved periods differ";
            expected.swapItemsAt(row - 1, beside - 1);
            selectPeriod(f, row);
            click(button);
            boxes_.clear();
            click(f.save);
            EXPECT_EQ(boxes_.texts(), QStringList());
            EXPECT_EQ(periodContents(), expected);
        };
        step("the last period moved up and saved", [&] { moved(n, f.up, n - 1); });
        step("the first period moved down and saved", [&] { moved(1, f.down, 2); });
        CloseWalked(o);
    }

    // ------------------------------------------------------------------
    // The units

    struct Unit {
        int32_t d = 0, r = 0, s = 0;
    };
    // The last unit of the table, or its first.
    Unit unitOfTable(bool last) const
    {
        const auto def = db->input().TableDefinition(units());
        const bool round = def->field(QStringLiteral("調査回")) != nullptr;
        QString spot;
        for (const char* c : {"採集番号", "箇所番号"})
            if (a_->act == Act::Spot && def->field(QString::fromUtf8(c)) && spot.isEmpty()) spot = QString::fromUtf8(c);
        QString cols = QStringLiteral("調査地区");
        if (round && a_->act != Act::District) cols += QStringLiteral(", 調査回");
        if (!spot.isEmpty()) cols += QStringLiteral(", ") + spot;
        auto rs = db->input().OpenRecordset(QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %1").arg(cols, units()), kRsReadOnly, {Value(project_)});
        Unit u;
        for (; !rs->Eof() && (last || !u.d); rs->MoveNext()) {
            u.d = rs->Fields(0).LngOr(0);
            u.r = rs->FieldCount() > 1 ? rs->Fields(1).LngOr(0) : 0;
            u.s = rs->FieldCount() > 2 ? rs->Fields(2).LngOr(0) : 0;
        }
        return u;
    }
    // The unit's key as a condition on a table whose spot column is spotColumn.
    std::pair<QString, SqlParams> unitWhere(const Unit& u, const QString& spotColumn) const
    {
        QString where = QStringLiteral("業務コード = ? AND 調査地区 = ?");
        SqlParams p = {Value(project_), Value(u.d)};
        if (u.r) {
            where += QStringLiteral(" AND 調査回 = ?");
            p.push_back(Value(u.r));
        }
        if (u.s) {
            where += QStringLiteral(" AND [%1] = ?").arg(spotColumn);
            p.push_back(Value(u.s));
        }
        return {where, p};
    }
    long unitRows(const Unit& u) const
    {
        const auto [where, p] =
            unitWhere(u, db->input().TableDefinition(units())->field(QStringLiteral("採集番号")) ? QStringLiteral("採集番号") : QStringLiteral("箇所番号"));
        return count(QStringLiteral("SELECT Count(*) FROM [%1] WHERE %2").arg(units(), where), p);
    }
    QString unitWords(const Unit& u) const
    {
        QString w = QStringLiteral("調査地区[%1]").arg(u.d);
        if (u.r) w += QStringLiteral("の調査回[%1]").arg(u.r);
        if (u.s) w += QStringLiteral("の箇所番号[%1]").arg(u.s);
        return w;
    }
    // The kept rows that name the unit go, as the surveyor takes them out of their lists first.
    void dropKeptRows(const Unit& u)
    {
        const auto [where, p] = unitWhere(u, QStringLiteral("調査箇所"));
        exec(QStringLiteral("DELETE FROM T_重要種一覧表 WHERE ") + where, p);
        if (u.r) return;
        for (const QString& t : db->input().TableNames(false))
            if (t.endsWith(QStringLiteral("標本管理表")) && db->input().TableDefinition(t)->field(QStringLiteral("調査地区")))
                exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ? AND 調査地区 = ?").arg(t), {Value(project_), Value(u.d)});
    }

    // Selects the unit in the window's unit list (its key columns hold the numbers).
    void selectUnit(SpreadGrid* list, const Unit& u, const std::vector<int>& keyColumns)
    {
        ASSERT_NE(list, nullptr);
        for (int row = 1; row <= list->MaxRows(); ++row) {
            const int32_t keys[3] = {u.d, u.r, u.s};
            bool match = true;
            for (size_t i = 0; i < keyColumns.size(); ++i) match = match && list->GetText(keyColumns[i], row).trimmed().toInt() == keys[i];
            if (!match) continue;
            int col = 1;
            while (col < list->MaxCols() && list->IsColHidden(col)) ++col;
            list->SetActiveCell(col, row);
            QApplication::processEvents();
            return;
        }
        FAIL() << "the unit " << unitWords(u).toStdString() << " is not listed";
    }

    // Refused while an important-species row names the unit; taken, with the
    // finding planted under it, once the kept rows are gone.
    void deleteUnit(const Unit& u, const std::function<void()>& select, QAbstractButton* remove, const QString& question)
    {
        plantImportant(u.d, u.r, u.s, QStringLiteral("削除する単位の重要種"));
        plantFinding(u.d, u.r, u.s, QStringLiteral("削除する単位の確認種"));
        // a finding under another unit of the list (the first; the list's only unit: the next number
        // beside it), which stays: a delete that takes more than the unit's rows is seen
        Unit other = unitOfTable(false);
        if (other.d == u.d && other.r == u.r && other.s == u.s) ++(u.s ? other.s : u.r ? other.r : other.d);
        plantFinding(other.d, other.r, other.s, QStringLiteral("残る単位の確認種"));
        // and a person of the interview record of the district's number, which stays
        plantInterviewPerson(u.d, QStringLiteral("聞き取りの相手"));
        // the birds seen moving name a district and a round, no spot
        const bool movement = a_->group == 4 && !u.s;
        if (movement) plantMovement(u.d, u.r, QStringLiteral("削除する単位を移動する種"));
        step("refused while an important-species row names it", [&] {
            select();
            boxes_.clear();
            boxes_.answer(vbOK);
            click(remove);
            ASSERT_GE(boxes_.count(), 1);
            EXPECT_TRUE(boxes_.texts().value(0).contains(QStringLiteral("削除できません")) && boxes_.texts().value(0).contains(QStringLiteral("重要種一覧表：")))
                << boxes_.texts().join(u'\n').toStdString();
            EXPECT_GT(unitRows(u), 0);
        });
        if (HasFatalFailure()) return;
        dropKeptRows(u);
        step("taken with the rows that name it", [&] {
            select();
            boxes_.clear();
            boxes_.answer(vbOK);
            click(remove);
            ASSERT_EQ(boxes_.count(), 1) << boxes_.texts().join(u'\n').toStdString();
            EXPECT_TRUE(boxes_.texts().value(0).startsWith(question)) << boxes_.texts().value(0).toStdString();
            EXPECT_TRUE(boxes_.texts().value(0).contains(findings().mid(2) + QStringLiteral("：1行"))) << boxes_.texts().value(0).toStdString();
            if (movement) EXPECT_TRUE(boxes_.texts().value(0).contains(QStringLiteral("鳥類移動：1行"))) << boxes_.texts().value(0).toStdString();
            EXPECT_EQ(unitRows(u), 0);
        });
    }

    void district(const std::function<WalkedWindow()>& open)
    {
        const Unit u = unitOfTable(true);
        ASSERT_GT(u.d, 0);
        WalkedWindow o = open();
        auto* f = qobject_cast<DistrictListForm*>(o.window.data());
        ASSERT_NE(f, nullptr);
        deleteUnit(u, [&] { selectUnit(f->SS_Tiku, u, {1}); }, f->Command1[2], QStringLiteral("調査地区[%1]を削除します。").arg(u.d));
        if (HasFatalFailure()) return;
        // the deleted number stays listed until the window is opened again
        CloseWalked(o);
        o = open();
        f = qobject_cast<DistrictListForm*>(o.window.data());
        ASSERT_NE(f, nullptr);
        step("a new district of the number", [&] {
            DistrictListForm::SetAddNumberDialog([&](QWidget*, const std::vector<int32_t>&, int32_t& no) {
                no = u.d;
                return true;
            });
            boxes_.clear();
            click(f->Command2);
            EXPECT_EQ(SurveyContext.調査地区, u.d);
            fillDistrict(f);
            click(f->Command1[0]);
            EXPECT_EQ(boxes_.texts(), QStringList());
            EXPECT_EQ(unitRows(u), 1) << "the new district is stored";
        });
        CloseWalked(o);
    }

    // The fields a new district needs, by their names in every district form.
    static void fillDistrict(QWidget* f)
    {
        for (const char* name : {"Combo5", "Cmb_Judan_Kubun", "Combo2", "Cmb_Houho"}) {
            auto* c = f->findChild<QComboBox*>(QString::fromUtf8(name));
            if (!c || !c->isVisible() || !c->isEnabled() || !c->currentText().isEmpty()) continue;
            for (int i = 0; i < c->count(); ++i)
                if (!c->itemText(i).isEmpty()) {
                    c->setCurrentIndex(i);
                    Q_EMIT c->activated(i);
                    QApplication::processEvents();
                    break;
                }
        }
        // a composition quadrat's 市区町村名
        if (auto* q = qobject_cast<Syo_G_Tiku_Sosei*>(f)) TypeBox(q->Text2, QStringLiteral("岩見沢市"));
        if (auto* e = f->findChild<QLineEdit*>(QStringLiteral("Text3")); e && e->isEnabled()) TypeBox(e, QStringLiteral("新-1"));
        if (auto* e = f->findChild<QLineEdit*>(QStringLiteral("Text4")); e && e->isEnabled()) TypeBox(e, QStringLiteral("関戸橋"));
    }

    void round(const std::function<WalkedWindow()>& open)
    {
        const Unit u = unitOfTable(true);
        ASSERT_GT(u.r, 0);
        WalkedWindow o = open();
        auto* f = qobject_cast<RoundForm*>(o.window.data());
        ASSERT_NE(f, nullptr);
        deleteUnit(
            u,
            [&] {
                const int row = f->FindRow(u.d, u.r);
                ASSERT_GT(row, 0);
                f->SS_Kai->SetActiveCell(3, row);
                QApplication::processEvents();
            },
            f->Command1[2], QStringLiteral("調査地区[%1]の調査回[%2]を削除します。").arg(u.d).arg(u.r));
        CloseWalked(o);
    }

    void spot(const std::function<WalkedWindow()>& open)
    {
        const Unit u = unitOfTable(true);
        ASSERT_GT(u.s, 0);
        WalkedWindow o = open();
        QWidget* w = o.window.data();
        ASSERT_NE(w, nullptr);
        if (auto* f = qobject_cast<Gyo_G_Kasyo*>(w)) {
            spotOfList(u, f, [f] {
                for (QComboBox* c : {f->Combo7, f->Combo6}) {
                    c->setCurrentIndex(0);
                    Q_EMIT c->activated(0);
                }
                TypeBox(f->imDate1[0], QStringLiteral("2026/06/01"));
            });
        } else if (auto* f = qobject_cast<Tei_G_Kasyo*>(w)) {
            spotOfList(u, f, {});  // a new spot of the number needs its category rows: not driven here
        } else if (auto* f = qobject_cast<Cho_G_Kasyo*>(w)) {
            spotOfList(u, f, [f] {
                for (QComboBox* c : {f->Cmb_Houho, f->Combo1, f->Combo2}) {
                    c->setCurrentIndex(1);
                    Q_EMIT c->activated(1);
                }
                TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
                TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/06/01"));
            });
        } else if (qobject_cast<Kon_G_Hohou*>(w) || qobject_cast<Ptn_G_Hohou*>(w)) {
            // A collection: the row of its number in the round's grid. Its
            // number is never given again, so no new collection takes it.
            auto* insects = qobject_cast<Kon_G_Hohou*>(w);
            auto* plankton = qobject_cast<Ptn_G_Hohou*>(w);
            SpreadGrid* rounds = insects ? insects->SS_Kai : plankton->SS_Kai;
            SpreadGrid* grid = insects ? insects->vaSpread1 : plankton->vaSpread1;
            const int numberColumn = insects ? static_cast<int>(Kon_G_Hohou::ColNumber) : static_cast<int>(Ptn_G_Hohou::ColNumber);
            QPushButton* remove = insects ? insects->Command1[2] : plankton->Command1[2];
            int gridRow = 0;
            const auto select = [&] {
                selectUnit(rounds, Unit{u.d, u.r, 0}, {1, 2});
                gridRow = 0;
                for (int row = 1; row <= grid->MaxRows(); ++row)
                    if (grid->GetText(numberColumn, row).trimmed().toInt() == u.s) gridRow = row;
                ASSERT_GT(gridRow, 0) << "collection " << u.s << " is listed";
                grid->SetActiveCell(1, gridRow);
                QApplication::processEvents();
            };
            deleteUnit(u, select, remove, QString());
            EXPECT_GT(gridRow, 0);
        } else {
            FAIL() << "no drive for the window " << w->objectName().toStdString();
        }
        CloseWalked(o);
    }

    // A spot of a spot form (SS_Kasyo, FindRow, 削除 and 追加): deleted; then,
    // when fill is given, a new spot of its number added through the number
    // dialog, filled and saved.
    template <class Form>
    void spotOfList(const Unit& u, Form* f, const std::function<void()>& fill)
    {
        const auto select = [&] {
            const int row = f->FindRow(u.d, u.r, u.s);
            ASSERT_GT(row, 0);
            f->SS_Kasyo->SetActiveCell(4, row);
            QApplication::processEvents();
        };
        deleteUnit(u, select, f->Command1[2], unitWords(u) + QStringLiteral("を削除します。"));
        if (HasFatalFailure() || !fill) return;
        step("a new spot of the number", [&] {
            OnModal<All_AddData>([u](All_AddData* a) {
                a->Combo1[2]->setCurrentIndex(a->Combo1[2]->findData(static_cast<int>(u.d)));
                a->Combo2->setCurrentIndex(a->Combo2->findData(static_cast<int>(u.r)));
                a->imNumber1[2]->SetStoredValue(Value(u.s));
                QTest::mouseClick(a->Command1[0], Qt::LeftButton);
                if (a->isVisible()) a->done(QDialog::Rejected);
            });
            boxes_.clear();
            click(f->Command2);
            ASSERT_GT(f->FindRow(u.d, u.r, u.s), 0) << "the new spot is listed";
            fill();
            click(f->Command1[0]);
            EXPECT_EQ(boxes_.texts(), QStringList());
            EXPECT_EQ(unitRows(u), 1) << "the new spot is stored";
        });
    }

    std::unique_ptr<SampleDatabases> db;
    TempFolder prog;
    const ActionRow* a_ = nullptr;
    int32_t project_ = 0;
    std::unique_ptr<ParentChecker> checker_;
    ScriptedMessages boxes_;
    int steps_ = 0;
};

TEST_P(ParentRowsTest, EveryRowNamesTheParentItWasEnteredUnderAfterTheAction)
{
    const std::map<QString, Named> start = checker_->read();
    for (const auto& [key, n] : start) EXPECT_FALSE(n.missing()) << "the sample's row " << key.toStdString() << " names a parent that does not stand: " << n.text().toStdString();
    visit([&](const std::function<WalkedWindow()>& open) {
        switch (a_->act) {
        case Act::PeriodDeleteAndSave: periodDeleteAndSave(open); break;
        case Act::StoredGap: storedGap(open); break;
        case Act::Moves: moves(open); break;
        case Act::District: district(open); break;
        case Act::Round: round(open); break;
        case Act::Spot: spot(open); break;
        }
    });
    EXPECT_GT(steps_, 0) << "the action ran no step";
}

INSTANTIATE_TEST_SUITE_P(Actions, ParentRowsTest, ::testing::ValuesIn(ActionCases()), [](const auto& info) {
    const ActionRow& a = Actions()[static_cast<size_t>(info.param.row)];
    return SampleEditionName(info.param.edition).toStdString() + "_" + QString::fromUtf16(a.window).toStdString() + "_" + std::to_string(a.group) +
           std::to_string(a.subItem) + "_" + ActName(a.act);
});

}  // namespace
}  // namespace fendle::test::parent_rows
