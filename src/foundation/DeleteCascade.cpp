/*
 * Deletes survey data from the input database: the rows of one selection, one survey unit with
 * what lies below it, or a whole project. For a unit, Cascade works top down and leaves the
 * setting rows to the end, because the results are found through their IDs, and it dates the
 * changed tables through a stamp set held open meanwhile. TakeRowsNamingParent then clears the
 * other tables that name the unit, or refuses while a protected row names it. DeleteWholeProject
 * chains the project steps in a fixed order, since DeleteProject leaves setting IDs in a static
 * for DeleteProjectDamTables.
 */
#include "foundation/DeleteCascade.h"

#include "foundation/ChangeTracking.h"
#include "foundation/CollectionNumberSeries.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/MethodLists.h"
#include "foundation/Settings.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <map>
#include <optional>

namespace fendle {

namespace {

// A table name cannot be bound as a parameter, so it goes into the SQL text in brackets: T_魚類調査回
// becomes [T_魚類調査回]. A "]" within the name is not handled here; openSelection and readIds put the
// name through CheckedInputTable first.
QString deleteCascadeBracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }
Value num(int64_t v) { return Value(static_cast<long long>(v)); }

// Conditions of a selection: column = value, joined with AND.
struct Where {
    // parts and params grow together: eq() and in() each add one condition holding one "?" and one
    // parameter, so the n-th "?" of the finished text belongs to the n-th parameter. A condition
    // added to one list alone would shift the ones after it.
    QStringList parts;
    SqlParams params;
    Where& eq(const QString& column, int64_t value)
    {
        parts << column + QStringLiteral(" = ?");
        params.push_back(num(value));
        return *this;
    }
    // The whole ID list travels as one list parameter behind a single "?", which keeps the
    // one-to-one match with parts whatever the number of IDs. The callers test for an empty list
    // before they come here.
    Where& in(const QString& column, const QList<int32_t>& ids)
    {
        QList<Value> list;
        for (int32_t id : ids) list << num(id);
        parts << column + QStringLiteral(" IN (?)");
        params.push_back(SqlParam::List(list));
        return *this;
    }
    // With eq(業務コード, 5) and eq(調査地区, 2) this gives " WHERE 業務コード = ? AND 調査地区 = ?" and the
    // parameters 5, 2. Without a condition it gives an empty text, and the selection is then the
    // whole table, so a delete must have added at least one.
    QString sql() const { return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")); }
};

// The state of one cascade: the unit being deleted and the open stamps.
struct CascadeState {
    // The keys narrow the unit from project to spot, and -1 means "not given", which widens the
    // unit to all of that level. variant matters for two groups: in group 3 it picks flora (0) or
    // composition (not 0), in group 5 the T tables (0) or the F tables (not 0).
    int group = 0;
    int32_t project = 0;
    int district = -1;
    int round = -1;
    int spot = -1;
    int variant = 0;
    // Borrowed, not owned: the function that opened the set holds its RecordsetPtr and must keep
    // it open while the cascade steps run, because they write their dates through it.
    Recordset* stamps = nullptr;
};

// What DeleteProject leaves for DeleteProjectDamTables: the project and the
// IDs of all its fish and benthic settings, read before anything went.
struct ProjectDeletionState {
    // -1 stands for "no project read yet"; DeleteProjectDamTables compares this with its own
    // project before it uses the IDs.
    int32_t project = -1;
    QList<int32_t> settingIds;
};
// One record for the life of the program, handed from DeleteProject to a later
// DeleteProjectDamTables call. It has to outlive the first call because the setting rows the IDs
// came from are gone by then. DeleteProject resets it at its start.
ProjectDeletionState& lastProjectDeletion()
{
    static ProjectDeletionState state;
    return state;
}

// The tables that the second pass of DeleteProject steps over. The cascades of its first pass, its
// closing settings block or DeleteProjectDamTables deal with them. Several of them are reached by
// 調査設定ID, so a table added here needs one of those three to delete its rows.
const QStringList& cascadeOwnedTables()
{
    static const QStringList t = {
        QStringLiteral("T_魚類調査地区"), QStringLiteral("T_魚類調査回"), QStringLiteral("T_魚類調査箇所"),
        QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_底生調査地区"),
        QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"),
        QStringLiteral("T_植物相調査地区"), QStringLiteral("T_植物相調査回"), QStringLiteral("T_植物相調査結果"),
        QStringLiteral("T_植物組成調査地区"), QStringLiteral("T_植物組成調査回"), QStringLiteral("T_植物組成調査結果"),
        QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類調査回"), QStringLiteral("T_鳥類調査箇所"),
        QStringLiteral("T_鳥類調査結果"), QStringLiteral("T_両爬哺調査地区"), QStringLiteral("T_両爬哺調査回T"),
        QStringLiteral("T_両爬哺調査回F"), QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("T_両爬哺調査結果F"),
        QStringLiteral("T_両爬哺調査種類T"), QStringLiteral("T_昆虫調査地区"), QStringLiteral("T_昆虫調査回"),
        QStringLiteral("T_昆虫調査採集"), QStringLiteral("T_昆虫調査結果"), QStringLiteral("T_プランクトン調査地区"),
        QStringLiteral("T_プランクトン調査回"), QStringLiteral("T_プランクトン調査方法"), QStringLiteral("T_プランクトン調査結果"),
        QStringLiteral("T_漁業実態調査整理1"), QStringLiteral("T_漁業実態調査整理2"), QStringLiteral("T_魚類調査方法_ダム湖"),
        QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("T_底生調査結果_ダム湖"), QStringLiteral("T_魚類調査設定"),
        QStringLiteral("T_底生調査設定"),
    };
    return t;
}

// Group 3 gives an empty name here because plants have two district tables, and the group alone
// cannot tell which. groupOfDistrictTable reads this mapping backwards and depends on that gap;
// the overload below fills it in from the variant.
QString districtTable(int g)
{
    switch (g) {
    case 1: return QStringLiteral("T_魚類調査地区");
    case 2: return QStringLiteral("T_底生調査地区");
    case 4: return QStringLiteral("T_鳥類調査地区");
    case 5: return QStringLiteral("T_両爬哺調査地区");
    case 6: return QStringLiteral("T_昆虫調査地区");
    case 7: return QStringLiteral("T_プランクトン調査地区");
    default: return QString();
    }
}

QString districtTable(const CascadeState& s)
{
    if (s.group == 3) return s.variant == 0 ? QStringLiteral("T_植物相調査地区") : QStringLiteral("T_植物組成調査地区");
    return districtTable(s.group);
}

// Groups 3 and 5 have two round tables each, chosen by the variant: group 5 with variant 0 gives
// T_両爬哺調査回T, with 1 T_両爬哺調査回F. An unknown group gives an empty name, which levelStep turns into a
// failure instead of a statement without a table.
QString roundTable(const CascadeState& s)
{
    switch (s.group) {
    case 1: return QStringLiteral("T_魚類調査回");
    case 2: return QStringLiteral("T_底生調査回");
    case 3: return s.variant == 0 ? QStringLiteral("T_植物相調査回") : QStringLiteral("T_植物組成調査回");
    case 4: return QStringLiteral("T_鳥類調査回");
    case 5: return s.variant == 0 ? QStringLiteral("T_両爬哺調査回T") : QStringLiteral("T_両爬哺調査回F");
    case 6: return QStringLiteral("T_昆虫調査回");
    case 7: return QStringLiteral("T_プランクトン調査回");
    default: return QString();
    }
}

// Must split by variant in the same way as roundTable, or a round of one line would take the
// results of the other.
QString resultTable(const CascadeState& s)
{
    switch (s.group) {
    case 1: return QStringLiteral("T_魚類調査結果");
    case 2: return QStringLiteral("T_底生調査結果");
    case 3: return s.variant == 0 ? QStringLiteral("T_植物相調査結果") : QStringLiteral("T_植物組成調査結果");
    case 4: return QStringLiteral("T_鳥類調査結果");
    case 5: return s.variant == 0 ? QStringLiteral("T_両爬哺調査結果T") : QStringLiteral("T_両爬哺調査結果F");
    case 6: return QStringLiteral("T_昆虫調査結果");
    case 7: return QStringLiteral("T_プランクトン調査結果");
    default: return QString();
    }
}

// The variant is passed on for group 3 alone. Both lines of group 5 therefore get the same setting
// table, which is why settingsStep has to ask whether the other line still uses a setting.
QString settingTable(const CascadeState& s) { return SurveySettingTable(s.group, s.group == 3 && s.variant != 0); }

// Insects and plankton (6 and 7) number collections where the other groups number spots;
// CascadeState::spot holds either number, and this tells which column it belongs to.
QString spotColumn(int group) { return group == 6 || group == 7 ? QStringLiteral("採集番号") : QStringLiteral("箇所番号"); }

void report(const VbError& e) { ShowErrorMessage(&e.info(), QString()); }

// Opens "SELECT * FROM table <where>" updatable (deny read and write);
// nullptr after a reported failure.
RecordsetPtr openSelection(const QString& table, const Where& where)
{
    RecordsetPtr rs;
    try {
        // The name is checked before it becomes part of the statement. A VbError from the check or
        // from the opening ends in the handler below, so the caller sees nullptr and has no
        // message of its own to show.
        const QString checked = CheckedInputTable(table);
        if (!OpenRecordset(checked, rs, QStringLiteral("SELECT * FROM %1%2").arg(deleteCascadeBracket(checked), where.sql()), false,
                           kRsDenyReadWrite, where.params))
            return nullptr;
    } catch (const VbError& e) {
        report(e);
        return nullptr;
    }
    return rs;
}

// Deletes every row of an open selection; optionally collects a column.
// A set whose rows all went already (the stamps, which the cascade's steps
// delete through the same set, stay on their last deleted row) has none to
// move to.
void deleteAll(Recordset& rs, const QString& collect = QString(), QList<int32_t>* values = nullptr)
{
    // Without this test MoveFirst would be called on a set that has no row left to stand on.
    if (rs.RecordCount() == 0) return;
    rs.MoveFirst();
    while (!rs.Eof()) {
        // Read before the delete, while the row still has its values. crossSectionStep needs this:
        // once the rounds are gone, their 調査断面ID cannot be looked up any more.
        if (values) values->append(rs.Fields(collect).Lng());
        rs.Delete();
        // Delete leaves the set on the deleted row, so the step to the next one is needed even
        // though a row has just gone.
        rs.MoveNext();
    }
}

// Reads one integer column of a selection, in read order.
bool readIds(const QString& table, const QString& column, const Where& where, QList<int32_t>& out)
{
    // The list is emptied first, so a caller's older IDs never mix with the new ones. After a
    // failure it may hold the IDs read up to that point, so the return value has to be tested
    // before the list is used.
    out.clear();
    RecordsetPtr rs;
    try {
        const QString checked = CheckedInputTable(table);
        if (!OpenRecordset(checked, rs, QStringLiteral("SELECT %1 FROM %2%3").arg(column, deleteCascadeBracket(checked), where.sql()), false,
                           kRsReadOnly, where.params))
            return false;
        while (!rs->Eof()) {
            // A Null names no row and is left out. Duplicates are kept, which does no harm in an
            // IN list.
            if (!rs->Fields(0).IsNull()) out.append(rs->Fields(0).Lng());
            rs->MoveNext();
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        report(e);
        CloseRecordset(rs);
        return false;
    }
}

// The stamp checks read the open project: during a cascade it is the
// project being deleted.
class ProjectScope {
public:
    // Both codes are saved before either is changed, so the destructor can put the caller's
    // project back.
    ProjectScope(int32_t project, int groupCode) : saved_(CurrentGyomu.業務コード), savedGroup_(CurrentGyomu.分野コード)
    {
        CurrentGyomu.業務コード = project;
        // When the open project's code is already of the same group its full value stays,
        // including what GroupDigit strips off. It is replaced by the bare digit only when the
        // groups differ.
        if (GroupDigit(CurrentGyomu.分野コード) != GroupDigit(groupCode)) CurrentGyomu.分野コード = static_cast<int16_t>(GroupDigit(groupCode));
    }
    // Runs on an early return and on an exception too, so a cascade that fails does not leave the
    // deleted project as the open one.
    ~ProjectScope()
    {
        CurrentGyomu.業務コード = saved_;
        CurrentGyomu.分野コード = savedGroup_;
    }
    // For DeleteProject, which works through tables of several groups in one scope. The values to
    // restore were taken by the constructor, so repeated calls here do not change what the
    // destructor puts back.
    void setGroup(int group) { CurrentGyomu.分野コード = static_cast<int16_t>(group); }

private:
    int32_t saved_;
    int16_t savedGroup_;
};

// One method per level. Each deletes the rows of its own level and then calls the step for the
// level below, down to the results. The steps find results and methods through the unit's
// settings, so settingsStep is separate and has to come after the others: run first, it would
// leave settingIds with nothing to read. The class opens no transaction; its users hold one around
// the whole run.
class Cascade {
public:
    explicit Cascade(CascadeState& s) : s_(s) {}

    // Deletes the district rows, then the rounds below them. Group 5 has one district table over
    // two lines of rounds, so the rounds are walked twice, with variant 0 and then 1. s_.variant
    // is left at 1 after that, and a caller that still needs its own variant must set it again.
    bool districtStep()
    {
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) w.eq(QStringLiteral("調査地区"), s_.district);
        return levelStep(districtTable(s_), w, -1, [this] {
            if (s_.group == 5) {
                s_.variant = 0;
                // The first line has to succeed before the second is started; a failure here ends
                // the cascade and with it the caller's transaction.
                if (!roundStep()) return false;
                s_.variant = 1;
                return roundStep();
            }
            return roundStep();
        });
    }

    // Deletes the selected rounds and goes on to what the group keeps below a round. With district
    // 2 and round 1 the selection is 業務コード = ? AND 調査地区 = ? AND 調査回 = ?; with both at -1 it is
    // every round of the project in that table.
    bool roundStep()
    {
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) w.eq(QStringLiteral("調査地区"), s_.district);
        if (s_.round != -1) w.eq(QStringLiteral("調査回"), s_.round);
        return levelStep(roundTable(s_), w, -1, [this] {
            switch (s_.group) {
            case 1:
            case 2: return spotStep();
            case 3: return resultsStep();
            case 5:
                // Both lines have results, but the placement table T_両爬哺調査種類T belongs to the trap
                // line, so variant 1 stops after its results.
                if (!resultsStep()) return false;
                return s_.variant == 0 ? idStep(QStringLiteral("T_両爬哺調査種類T")) : true;
            case 4:
                // In one edition the bird results hang directly off the round, in the other there
                // are spots between them. Any other flag value fails the step, because it is then
                // unknown which tables lie below.
                if (AppConfig.Systemflag == 0) return resultsStep();
                if (AppConfig.Systemflag == 1) return spotStep();
                return false;
            case 6:
            // The series go after the collections they number. When a round has no collections
            // collectionStep still answers true, so the series are deleted in that case as well.
            case 7: return collectionStep() && seriesStep();
            default: return false;
            }
        });
    }

    // The collection-number series of the rounds whose collections went.
    bool seriesStep()
    {
        const QString table = s_.group == 6 ? QStringLiteral("T_昆虫調査採集") : QStringLiteral("T_プランクトン調査方法");
        try {
            // A round number has a meaning only within a district. Without a district the round is
            // passed as -1 too, whatever the state holds.
            DeleteRoundNumberSeries(table, s_.project, s_.district, s_.district == -1 ? -1 : s_.round);
            return true;
        } catch (const VbError& e) {
            report(e);
            return false;
        }
    }

    // Deletes the spots of groups 1, 2 and 4 and then the results under their settings; fish have
    // the method table as well. For group 1, district 2, round 1 and spot 3 the spot row is
    // selected by those four keys, the project included, and settingIds then uses the same keys to
    // find the settings.
    bool spotStep()
    {
        QString table;
        switch (s_.group) {
        case 1: table = QStringLiteral("T_魚類調査箇所"); break;
        case 2: table = QStringLiteral("T_底生調査箇所"); break;
        case 4: table = QStringLiteral("T_鳥類調査箇所"); break;
        default: return false;
        }
        return levelStep(table, nestedWhere(QStringLiteral("箇所番号")), -1, [this] {
            if (!resultsStep()) return false;
            return s_.group == 1 ? idStep(QStringLiteral("T_魚類調査方法")) : true;
        });
    }

    // The counterpart of spotStep for groups 6 and 7. It does not touch the number series;
    // roundStep does that, so deleting a single collection leaves the round's series as it is.
    bool collectionStep()
    {
        QString table;
        switch (s_.group) {
        case 6: table = QStringLiteral("T_昆虫調査採集"); break;
        case 7: table = QStringLiteral("T_プランクトン調査方法"); break;
        default: return false;
        }
        return levelStep(table, nestedWhere(QStringLiteral("採集番号")), -1, [this] { return resultsStep(); });
    }

    bool resultsStep() { return idStep(resultTable(s_)); }

    // Rows of a table that hang off the unit's settings.
    bool idStep(const QString& table)
    {
        QList<int32_t> ids;
        if (!settingIds(ids)) return false;
        // No settings means no rows can hang off them, which is a success and not an error. It
        // also keeps an empty list out of the IN condition and makes ids.first() below valid.
        if (ids.isEmpty()) return true;
        Where w;
        w.in(QStringLiteral("調査設定ID"), ids);
        // These tables are selected by 調査設定ID and not by 業務コード, so the stamp gets a setting ID as
        // its key, where the steps that select by project pass -1. Nothing lies below them, hence
        // the step that just answers true.
        return levelStep(table, w, ids.first(), [] { return true; });
    }

    // Deletes the cross-section rounds and then their results. The results are selected by 調査断面ID,
    // so those IDs are gathered from the round rows while they are being deleted. The round counts
    // only when a district is given: district -1 with round 2 selects all cross-section rounds of
    // the project.
    bool crossSectionStep()
    {
        const QString rounds = QStringLiteral("T_植生断面調査回");
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) {
            w.eq(QStringLiteral("調査地区"), s_.district);
            if (s_.round != -1) w.eq(QStringLiteral("調査回"), s_.round);
        }
        RecordsetPtr rs = openSelection(rounds, w);
        if (!rs) {
            StampUpdateDateInSet(s_.stamps, rounds, -1);
            return false;
        }
        // Nothing to delete is a success, and the table is not stamped because it did not change.
        if (rs->Eof()) return true;
        QList<int32_t> ids;
        try {
            deleteAll(*rs, QStringLiteral("調査断面ID"), &ids);
            CloseRecordset(rs);
        } catch (const VbError& e) {
            report(e);
            return false;
        }
        if (!StampUpdateDateInSet(s_.stamps, rounds, -1)) return false;
        if (ids.isEmpty()) return true;
        Where r;
        r.in(QStringLiteral("調査断面ID"), ids);
        return levelStep(QStringLiteral("T_植生断面調査結果"), r, ids.first(), [] { return true; });
    }

    // For this level the state's district field carries a 整理番号, and round and spot are not used.
    // Both fishery tables are cleared with the same condition; the second is still handled when
    // the first had no rows.
    bool fisheryStep()
    {
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) w.eq(QStringLiteral("整理番号"), s_.district);
        for (const QString& table : {QStringLiteral("T_漁業実態調査整理1"), QStringLiteral("T_漁業実態調査整理2")}) {
            RecordsetPtr rs = openSelection(table, w);
            if (!rs) {
                StampUpdateDateInSet(s_.stamps, table, -1);
                return false;
            }
            try {
                deleteAll(*rs);
                CloseRecordset(rs);
            } catch (const VbError& e) {
                report(e);
                return false;
            }
            // Restamped also when it had no rows.
            if (!StampUpdateDateInSet(s_.stamps, table, -1)) return false;
        }
        return true;
    }

    // Deletes the unit's setting rows and has to be the last step, since everything below the unit
    // is found through them. For groups other than 5 otherLine stays empty and the selected
    // settings all go.
    bool settingsStep()
    {
        const QString table = settingTable(s_);
        if (table.isEmpty()) return false;
        RecordsetPtr rs = openSelection(table, nestedWhere(spotColumn(s_.group)));
        if (!rs) return false;
        try {
            // The amphibian setting is shared by both lines: deleting one line's
            // rows keeps a setting the other line still uses (its results, and
            // for the trap line also its placements, which a field-sign delete
            // leaves in place).
            QStringList otherLine;
            // Deleting the field-sign line (variant not 0) asks about the trap line's two tables,
            // deleting the trap line asks about the field-sign results. The line being deleted has
            // already lost its results here, so a row that is found belongs to the other line.
            if (s_.group == 5)
                otherLine = s_.variant != 0 ? QStringList{QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("T_両爬哺調査種類T")}
                                            : QStringList{QStringLiteral("T_両爬哺調査結果F")};
            if (!rs->Eof()) rs->MoveFirst();
            while (!rs->Eof()) {
                bool keep = false;
                for (const QString& other : otherLine) {
                    QList<int32_t> used;
                    Where w;
                    w.eq(QStringLiteral("調査設定ID"), rs->Fields(QStringLiteral("調査設定ID")).Lng());
                    // A failed look-up must not count as "not used": the step fails instead, so a
                    // setting is never deleted on an unanswered question.
                    if (!readIds(other, QStringLiteral("調査設定ID"), w, used)) return false;
                    if (!used.isEmpty()) {
                        keep = true;
                        // One use is enough. If setting 12 has a row in T_両爬哺調査結果T, T_両爬哺調査種類T is
                        // no longer asked and setting 12 stays.
                        break;
                    }
                }
                if (!keep) rs->Delete();
                rs->MoveNext();
            }
            CloseRecordset(rs);
        } catch (const VbError& e) {
            report(e);
            return false;
        }
        return StampUpdateDateInSet(s_.stamps, table, -1);
    }

private:
    // P, D; R only when D is given; the spot or collection only when R is given.
    Where nestedWhere(const QString& spotCol) const
    {
        // The nesting is by level, so a key below a missing one is ignored. District 3, round -1
        // and spot 5 give 業務コード = ? AND 調査地区 = ?, which is the whole district.
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) {
            w.eq(QStringLiteral("調査地区"), s_.district);
            if (s_.round != -1) {
                w.eq(QStringLiteral("調査回"), s_.round);
                if (s_.spot != -1) w.eq(spotCol, s_.spot);
            }
        }
        return w;
    }

    // The unit's setting IDs: each given condition added on its own.
    bool settingIds(QList<int32_t>& ids) const
    {
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) w.eq(QStringLiteral("調査地区"), s_.district);
        if (s_.round != -1) w.eq(QStringLiteral("調査回"), s_.round);
        if (s_.spot != -1) w.eq(spotColumn(s_.group), s_.spot);
        return readIds(settingTable(s_), QStringLiteral("調査設定ID"), w, ids);
    }

    // The common course of a level: open the selection, delete its rows, stamp the table, then go
    // on with next. A level without rows ends the descent with success, unstamped and without
    // calling next. next is any callable that returns bool; it runs last, when this level is
    // already gone.
    template <class Next>
    bool levelStep(const QString& table, const Where& where, int32_t stampKey, Next next)
    {
        if (table.isEmpty()) return false;
        RecordsetPtr rs = openSelection(table, where);
        if (!rs) {
            StampUpdateDateInSet(s_.stamps, table, stampKey);
            return false;
        }
        try {
            if (rs->Eof()) return true;
            deleteAll(*rs);
            // Closed before the stamp and before the descent, so that a table opened against other
            // readers and writers is not held while the lower levels run.
            CloseRecordset(rs);
        } catch (const VbError& e) {
            report(e);
            return false;
        }
        if (!StampUpdateDateInSet(s_.stamps, table, stampKey)) return false;
        return next();
    }

    CascadeState& s_;
};

// The parent a cascade deletes whole (every key down to its level given);
// none for a project's, a fishery entry's or a part of a level.
std::optional<SurveyParent> cascadeParent(const CascadeState& s, int level)
{
    SurveyParent p;
    p.group = s.group;
    p.project = s.project;
    p.district = s.district;
    p.round = s.round;
    p.spot = s.spot;
    // Without a district the cascade covered the project, and there is no single parent left whose
    // rows could be asked for.
    if (s.district == -1) return std::nullopt;
    switch (level) {
    case kLevelDistrict:
        p.kind = ParentKind::District;
        p.table = districtTable(s);
        break;
    case kLevelRound:
        // A round level without a round number means all rounds of a district, which is a part of
        // the district and not a unit of its own.
        if (s.round == -1) return std::nullopt;
        p.kind = ParentKind::Round;
        p.table = roundTable(s);
        break;
    case kLevelSpot:
    case kLevelCollection:
        if (s.round == -1 || s.spot == -1) return std::nullopt;
        // Collections are treated as spots: the kind says how many keys count, and the table says
        // which column the last key is compared with.
        p.kind = ParentKind::Spot;
        switch (s.group) {
        case 1: p.table = QStringLiteral("T_魚類調査箇所"); break;
        case 2: p.table = QStringLiteral("T_底生調査箇所"); break;
        case 4: p.table = QStringLiteral("T_鳥類調査箇所"); break;
        case 6: p.table = QStringLiteral("T_昆虫調査採集"); break;
        case 7: p.table = QStringLiteral("T_プランクトン調査方法"); break;
        default: return std::nullopt;
        }
        break;
    case kLevelCrossSection:
        // the cross-section district (after its row went), or one of its rounds
        p.kind = s.round == -1 ? ParentKind::District : ParentKind::Round;
        p.table = s.round == -1 ? QStringLiteral("T_植生断面調査地区") : QStringLiteral("T_植生断面調査回");
        break;
    default: return std::nullopt;
    }
    // A group without a table at this level ends up here with an empty name; the caller then skips
    // the rows that name a parent.
    if (p.table.isEmpty()) return std::nullopt;
    return p;
}

// Opens the project's stamp rows for a cascade (deny read and write).
RecordsetPtr openStamps(int32_t project)
{
    // A VbError is not caught here, in contrast to openSelection: both callers open the stamps
    // inside their own try block and report it there.
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_データ更新日"), rs, QStringLiteral("SELECT * FROM T_データ更新日 WHERE 業務コード = ?"), false,
                       kRsDenyReadWrite, {num(project)}))
        return nullptr;
    return rs;
}

// Deletes the rows of `table` with 業務コード = P (and one more condition).
bool deleteProjectRows(const QString& table, int32_t project, QString* error = nullptr)
{
    Where w;
    // The single condition is also what keeps the delete within the project. The table needs a
    // 業務コード column; tables without one go through deleteWhere with an ID list.
    w.eq(QStringLiteral("業務コード"), project);
    RecordsetPtr rs = openSelection(table, w);
    if (!rs) return false;
    try {
        deleteAll(*rs);
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        if (error) *error = e.info().description;
        report(e);
        return false;
    }
}

// Deletes whatever the conditions select, without stamping the table and without a transaction of
// its own, so the caller must hold one. An empty Where would select the whole table.
bool deleteWhere(const QString& table, const Where& w)
{
    RecordsetPtr rs = openSelection(table, w);
    if (!rs) return false;
    try {
        deleteAll(*rs);
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

// The reverse of districtTable(int). 0 means "not one of these", and DeleteProject uses it
// directly as a false condition. Group 3 is not in the list because its name there is empty;
// DeleteProject tests the two plant tables by name.
int groupOfDistrictTable(const QString& table)
{
    for (int g : {1, 2, 4, 5, 6, 7})
        if (districtTable(g) == table) return g;
    return 0;
}

// Deletes the previous-survey data of the catalogue entries of a project,
// then the entries, in the given edition's tables.
bool deletePreviousSurveys(int32_t project, bool dam)
{
    const QString catalog = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    QList<int32_t> codes;
    Where w;
    w.eq(QStringLiteral("業務コード"), project);
    if (!readIds(catalog, QStringLiteral("カタログコード"), w, codes)) return false;
    // A project without catalogue entries has no previous-survey data to look for, so neither
    // table is opened for deleting.
    if (codes.isEmpty()) return true;
    Where d;
    d.in(QStringLiteral("カタログコード"), codes);
    // The data rows are selected by カタログコード, which is read from the entries. They go first, and
    // the entries stay when that fails, so the data can still be found.
    if (!deleteWhere(data, d)) return false;
    return deleteWhere(catalog, w);
}

}  // namespace

// ---------------------------------------------------------------------------
// The rows that name a parent

namespace parent_rows {

using Rule = ParentRowsRule;

// Why a table's rows go with their parent, or keep it.
constexpr const char16_t* kUnit = u"a unit of the parent's own list, or a row of one: it goes with the parent";
constexpr const char16_t* kStaff = u"the staff entered with a unit, filed under its table's number: they go with it";
constexpr const char16_t* kSettings =
    u"the survey settings of the parent's units: they go with the results and methods under their 調査設定ID (a setting the other line's "
    u"results still use stays with that line's round)";
constexpr const char16_t* kFindings =
    u"findings of the name check about rows that go with the parent: they go too, and the question says how many (the next check finds "
    u"again what stands)";
constexpr const char16_t* kMovements =
    u"birds seen moving during the parent's rounds, entered in a sheet of their own: they go too, and the question says how many";
constexpr const char16_t* kImportant =
    u"the important-species list: what the surveyor wrote of each place, which no window gives back: the delete is refused while a row "
    u"names the parent";
constexpr const char16_t* kSpecimens =
    u"a specimen register: kept specimens, which no window gives back: the delete is refused while a row names the parent";
// The default for a table that has the key columns but no line in kParentRules. A new table
// therefore blocks the delete of a parent it names until a rule is written for it.
constexpr const char16_t* kUnnamed = u"no rule names it: the delete is refused while a row names the parent";
constexpr const char16_t* kPeriodInUse =
    u"rows of a round the period numbers: a renumbering carries them, and the period's delete is refused while they stand";

// What a delete of a district, round or spot does with a table's rows, and
// which parents its rows lie under: the district, round and spot (or
// collection) tables of its list; none at a level where the table is every
// list's (its rows then say their list by their テーブル番号, 調査分類 or
// 地区番号, or the list of the parent that stands with the number).
struct ParentRule {
    // A null level is not the same as another table's name: null means the rows are not bound to
    // one list at that level, while a name binds them to that list and excludes them for others.
    const char16_t* table;
    const char16_t* district;
    const char16_t* round;
    const char16_t* spot;
    Rule rule;
    const char16_t* reason;
};

// Read a line from left to right as the path to its rows. T_魚類調査設定 names a district table and no
// round table, so for a fish district its rows are the parent's own, while for a fish round they
// count as shared between the river and the lake rounds. The names are matched through
// CanonicalTableName, and ruleOf takes the first line that fits.
constexpr ParentRule kParentRules[] = {
    // fish: the river-type rounds and their spots, the lake rounds with their spots and depth profiles
    {u"T_魚類調査地区", u"T_魚類調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_魚類調査回", u"T_魚類調査地区", u"T_魚類調査回", nullptr, Rule::Unit, kUnit},
    {u"T_魚類調査箇所", u"T_魚類調査地区", u"T_魚類調査回", u"T_魚類調査箇所", Rule::Unit, kUnit},
    {u"T_魚類調査回_ダム湖", u"T_魚類調査地区", u"T_魚類調査回_ダム湖", nullptr, Rule::Unit, kUnit},
    {u"T_魚類調査箇所_ダム湖", u"T_魚類調査地区", u"T_魚類調査回_ダム湖", u"T_魚類調査箇所_ダム湖", Rule::Unit, kUnit},
    {u"T_魚類調査回状況", u"T_魚類調査地区", u"T_魚類調査回_ダム湖", nullptr, Rule::Unit, kUnit},
    {u"T_魚類調査設定", u"T_魚類調査地区", nullptr, nullptr, Rule::Settings, kSettings},
    {u"T_魚類標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_魚類種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    // benthic animals, the same
    {u"T_底生調査地区", u"T_底生調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_底生調査回", u"T_底生調査地区", u"T_底生調査回", nullptr, Rule::Unit, kUnit},
    {u"T_底生調査箇所", u"T_底生調査地区", u"T_底生調査回", u"T_底生調査箇所", Rule::Unit, kUnit},
    {u"T_底生調査回_ダム湖", u"T_底生調査地区", u"T_底生調査回_ダム湖", nullptr, Rule::Unit, kUnit},
    {u"T_底生調査箇所_ダム湖", u"T_底生調査地区", u"T_底生調査回_ダム湖", u"T_底生調査箇所_ダム湖", Rule::Unit, kUnit},
    {u"T_底生調査回状況", u"T_底生調査地区", u"T_底生調査回_ダム湖", nullptr, Rule::Unit, kUnit},
    {u"T_底生調査設定", u"T_底生調査地区", nullptr, nullptr, Rule::Settings, kSettings},
    {u"T_底生標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_底生重要種標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_底生種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    // plants: the flora, composition and cross-section lists, three of them in a base-map project
    {u"T_植物相調査地区", u"T_植物相調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_植物相調査回", u"T_植物相調査地区", u"T_植物相調査回", nullptr, Rule::Unit, kUnit},
    {u"T_植物相調査設定", u"T_植物相調査地区", u"T_植物相調査回", nullptr, Rule::Settings, kSettings},
    {u"T_植物組成調査地区", u"T_植物組成調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_植物組成調査回", u"T_植物組成調査地区", u"T_植物組成調査回", nullptr, Rule::Unit, kUnit},
    {u"T_植物組成調査設定", u"T_植物組成調査地区", u"T_植物組成調査回", nullptr, Rule::Settings, kSettings},
    {u"T_植生断面調査地区", u"T_植生断面調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_植生断面調査回", u"T_植生断面調査地区", u"T_植生断面調査回", nullptr, Rule::Unit, kUnit},
    {u"T_植生断面調査結果", u"T_植生断面調査地区", u"T_植生断面調査回", nullptr, Rule::Unit, kUnit},
    {u"T_植物標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_植物種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    // birds: spots in the dam edition
    {u"T_鳥類調査地区", u"T_鳥類調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_鳥類調査回", u"T_鳥類調査地区", u"T_鳥類調査回", nullptr, Rule::Unit, kUnit},
    {u"T_鳥類調査箇所", u"T_鳥類調査地区", u"T_鳥類調査回", u"T_鳥類調査箇所", Rule::Unit, kUnit},
    {u"T_鳥類調査設定", u"T_鳥類調査地区", u"T_鳥類調査回", nullptr, Rule::Settings, kSettings},
    {u"T_鳥類移動", u"T_鳥類調査地区", u"T_鳥類調査回", nullptr, Rule::Taken, kMovements},
    {u"T_鳥類種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    // amphibians: the trap line and the field-sign line, two lists of rounds of one district, one setting a round
    {u"T_両爬哺調査地区", u"T_両爬哺調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_両爬哺調査回T", u"T_両爬哺調査地区", u"T_両爬哺調査回T", nullptr, Rule::Unit, kUnit},
    {u"T_両爬哺調査回F", u"T_両爬哺調査地区", u"T_両爬哺調査回F", nullptr, Rule::Unit, kUnit},
    {u"T_両爬哺調査設定", u"T_両爬哺調査地区", nullptr, nullptr, Rule::Settings, kSettings},
    // the results of each line (no 調査地区: no rows of their own here), which the name check's findings name by 調査分類
    {u"T_両爬哺調査結果T", u"T_両爬哺調査地区", u"T_両爬哺調査回T", nullptr, Rule::Unit, kUnit},
    {u"T_両爬哺調査結果F", u"T_両爬哺調査地区", u"T_両爬哺調査回F", nullptr, Rule::Unit, kUnit},
    {u"T_両爬哺標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_両爬哺種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    // insects and plankton: collections under the rounds
    {u"T_昆虫調査地区", u"T_昆虫調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_昆虫調査回", u"T_昆虫調査地区", u"T_昆虫調査回", nullptr, Rule::Unit, kUnit},
    {u"T_昆虫調査採集", u"T_昆虫調査地区", u"T_昆虫調査回", u"T_昆虫調査採集", Rule::Unit, kUnit},
    {u"T_昆虫調査設定", u"T_昆虫調査地区", u"T_昆虫調査回", u"T_昆虫調査採集", Rule::Settings, kSettings},
    {u"T_昆虫標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_昆虫種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    {u"T_プランクトン調査地区", u"T_プランクトン調査地区", nullptr, nullptr, Rule::Unit, kUnit},
    {u"T_プランクトン調査回", u"T_プランクトン調査地区", u"T_プランクトン調査回", nullptr, Rule::Unit, kUnit},
    {u"T_プランクトン調査方法", u"T_プランクトン調査地区", u"T_プランクトン調査回", u"T_プランクトン調査方法", Rule::Unit, kUnit},
    {u"T_プランクトン調査設定", u"T_プランクトン調査地区", u"T_プランクトン調査回", u"T_プランクトン調査方法", Rule::Settings, kSettings},
    {u"T_プランクトン標本管理表", nullptr, nullptr, nullptr, Rule::Refused, kSpecimens},
    {u"T_プランクトン種名エラーチェック情報", nullptr, nullptr, nullptr, Rule::Taken, kFindings},
    // every group's
    {u"T_調査担当者一覧", nullptr, nullptr, nullptr, Rule::Unit, kStaff},
    {u"T_重要種一覧表", nullptr, nullptr, nullptr, Rule::Refused, kImportant},
};

// The tables with a 調査回 that a renumbering leaves as they are, and why.
// Every other table of the input database with a 調査回 is carried.
struct LeftTable {
    // Consulted for a period alone. For a district, round or spot the decision comes from
    // kParentRules.
    const char16_t* table;
    const char16_t* reason;
};
constexpr const char16_t* kPeriodRows = u"a period table: its own list writes its rows, and no other list's renumbering moves them";
constexpr const char16_t* kBaseMapHeader = u"the header row of a base-map list: 調査回 is always 1, no period's number";
constexpr LeftTable kLeftTables[] = {
    {u"T_魚類時期設定", kPeriodRows},
    {u"T_魚類時期設定_ダム湖", kPeriodRows},
    {u"T_底生時期設定", kPeriodRows},
    {u"T_底生時期設定_ダム湖", kPeriodRows},
    {u"T_植物時期設定", kPeriodRows},
    {u"T_鳥類時期設定", kPeriodRows},
    {u"T_両爬哺時期設定", kPeriodRows},
    {u"T_昆虫時期設定", kPeriodRows},
    {u"T_プランクトン時期設定", kPeriodRows},
    {u"T_植物水域調査_早瀬淵干潟_回", kBaseMapHeader},
    {u"T_植物水域調査_止水域湧水_回", kBaseMapHeader},
    {u"T_植物水域調査_流入支川等_回", kBaseMapHeader},
    {u"T_植物水域調査_河床型_回", kBaseMapHeader},
    {u"T_植物水域調査_水辺環境_回", kBaseMapHeader},
    {u"T_植物構造物調査_護岸等_回", kBaseMapHeader},
    {u"T_植物構造物調査_河川横断工作物_回", kBaseMapHeader},
};

// Tables without 業務コード: the way to the project's rows ("?" the project).
struct ReachedTable {
    // The condition must hold exactly one "?", because rowsOfPeriod and rowsOfUnit put the project
    // as the first parameter and append the other keys after it.
    const char16_t* table;
    const char16_t* project;
};
constexpr ReachedTable kReachedTables[] = {
    // the cross-section results name their district and round beside their 調査断面ID
    {u"T_植生断面調査結果", u"調査断面ID IN (SELECT 調査断面ID FROM T_植生断面調査回 WHERE 業務コード = ?)"},
};

const QString kDistrict = QStringLiteral("調査地区");
const QString kRound = QStringLiteral("調査回");

// A table of the input database as a statement names it: checked against
// the catalog and in brackets. The names come from the file's own catalog,
// so one may hold what brackets cannot (a "]", after which the rest of the
// name would be read as SQL): it stops the reading.
QString bracketed(Database& input, const QString& table)
{
    // CheckedTableName gives the name as the catalogue has it. Brackets are then enough, as the
    // next line refuses the one character that would close them early.
    const QString name = input.CheckedTableName(table);
    if (name.contains(u']')) throw VbError(3075, name + QStringLiteral("は名前に「]」を含むため、その行を読み書きできません。"));
    return u'[' + name + u']';
}

// table has to be in its canonical form already, since only the rule's name is converted before
// the comparison. The result points into the constant array and stays valid; nullptr means no
// rule.
const ParentRule* ruleOf(Database& input, const QString& table)
{
    for (const ParentRule& r : kParentRules)
        if (input.CanonicalTableName(QString::fromUtf16(r.table)) == table) return &r;
    return nullptr;
}

// The parents a table's rows lie under, level by level (0 district, 1
// round, 2 spot); empty where the table is every list's.
struct Place {
    QString at[3];
};
Place placeOf(Database& input, const ParentRule* r)
{
    Place p;
    // Without a rule all three levels stay empty, which relationOf reads as shared by all lists.
    if (!r) return p;
    const char16_t* t[3] = {r->district, r->round, r->spot};
    for (int l = 0; l < 3; ++l)
        if (t[l]) p.at[l] = input.CanonicalTableName(QString::fromUtf16(t[l]));
    return p;
}

// The number of keys below the district: 0 for a district, 1 for a round, 2 for a spot. A period
// would come out as 2 but is never asked, because RowsNamingParent sends it to rowsOfPeriod.
int levelOf(ParentKind k) { return k == ParentKind::District ? 0 : k == ParentKind::Round ? 1 : 2; }

// How a table's rows stand to a parent: under it, under another parent of
// its kind, or every list's at its level (their own columns, or the parents
// that stand, tell).
enum class Relation { Mine, Shared, Other };
// Compares the two paths from the district down to the parent's level. For a round of T_魚類調査回,
// T_魚類調査箇所 has the same district and round table and is Mine; T_魚類調査回_ダム湖 differs at the round and
// is Other; T_魚類調査設定 has no round table, the loop runs out, and it is Shared.
Relation relationOf(const Place& table, const Place& parent, int level)
{
    for (int l = 0; l <= level; ++l) {
        if (table.at[l].isEmpty()) continue;
        if (table.at[l] != parent.at[l]) return Relation::Other;
        if (l == level) return Relation::Mine;
    }
    return Relation::Shared;
}

// The column of a table that holds a spot's number: the parent's own
// column, else 調査箇所 (the important-species list), else 箇所番号 (the
// findings, the staff lists).
QString spotColumnOf(const TableDef& def, const QString& parentColumn)
{
    // The first column that exists wins, and its name is returned as the table spells it. An empty
    // result means the table holds no spot number, and ParentKeyedTables leaves it out for a spot.
    for (const QString& c : {parentColumn, QStringLiteral("調査箇所"), QStringLiteral("箇所番号")})
        if (const FieldInfo* f = def.field(c)) return f->name;
    return QString();
}

QString parentSpotColumn(Database& input, const QString& table)
{
    // Told by the columns of the table and not by the group, so it works for any parent table. A
    // table whose definition cannot be had falls back to 箇所番号.
    const auto def = input.TableDefinition(table);
    if (def && def->field(QStringLiteral("採集番号"))) return QStringLiteral("採集番号");
    return QStringLiteral("箇所番号");
}

Value lng(int64_t v) { return Value(static_cast<long long>(v)); }

long countOf(Database& input, const QString& table, const QString& where, const SqlParams& params)
{
    // where is put into the statement as it stands, so it must come from the code of this
    // namespace, with the values in params in the order of its question marks.
    return static_cast<long>(vb::CLng(input.Scalar(QStringLiteral("SELECT Count(*) FROM ") + bracketed(input, table) + QStringLiteral(" WHERE ") + where, params)));
}

// The 地区番号 of a district of a district table; empty when none stands.
std::optional<QString> districtText(Database& input, const QString& table, int32_t project, int32_t district)
{
    // A missing column and a missing district both give nullopt. A district that stands gives a
    // text, which may be blank, and rowsOfUnit treats the two cases differently when it collects
    // the other lists' texts.
    const auto def = input.TableDefinition(table);
    if (!def || !def->field(QStringLiteral("地区番号"))) return std::nullopt;
    auto rs = input.OpenRecordset(QStringLiteral("SELECT 地区番号 FROM ") + bracketed(input, table) + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                                  kRsReadOnly, {lng(project), lng(district)});
    if (rs->Eof()) return std::nullopt;
    return rs->Fields(0).StrOr();
}

}  // namespace parent_rows

// The group is taken from the project that is open at the time, so the parent must be built while
// its own project is open. cascadeParent fills the fields itself, from the cascade's state. The
// group decides which name-check settings are read for the findings.
SurveyParent SurveyParent::District(const QString& table, int32_t project, int32_t district)
{
    SurveyParent p;
    p.kind = ParentKind::District;
    p.table = table;
    p.group = GroupDigit(CurrentGyomu.分野コード);
    p.project = project;
    p.district = district;
    return p;
}

SurveyParent SurveyParent::Round(const QString& table, int32_t project, int32_t district, int32_t round)
{
    SurveyParent p = District(table, project, district);
    p.kind = ParentKind::Round;
    p.round = round;
    return p;
}

SurveyParent SurveyParent::Spot(const QString& table, int32_t project, int32_t district, int32_t round, int32_t spot)
{
    SurveyParent p = Round(table, project, district, round);
    p.kind = ParentKind::Spot;
    p.spot = spot;
    return p;
}

// Finds the tables from the database's own catalogue, not from a fixed list, so a table without a
// rule turns up too. Each result says how to reach the project's rows, which special columns it
// has and which rule applies; rows are not read here.
std::vector<ParentKeyedTable> ParentKeyedTables(Database& input, ParentKind kind)
{
    using namespace parent_rows;
    std::vector<ParentKeyedTable> out;
    for (const QString& name : input.TableNames(false)) {
        const std::optional<TableDef> def = input.TableDefinition(name);
        if (!def || def->isView) continue;
        const FieldInfo* district = def->field(kDistrict);
        const FieldInfo* round = def->field(kRound);
        // A period needs a 調査回 and nothing else. The other kinds need a 調査地区, and a round or spot
        // needs the 調査回 besides. A table with a 調査地区 alone is thus listed for a district and
        // skipped for a round.
        if (kind == ParentKind::Period ? !round : !district || (kind != ParentKind::District && !round)) continue;
        ParentKeyedTable t;
        t.table = def->name;
        if (def->field(QStringLiteral("業務コード"))) t.project = QStringLiteral("業務コード = ?");
        // A table named in kReachedTables gets its own way to the project here, which replaces the
        // plain 業務コード condition if there was one.
        for (const ReachedTable& r : kReachedTables)
            if (input.CanonicalTableName(QString::fromUtf16(r.table)) == t.table) t.project = QString::fromUtf16(r.project);
        t.districts = district != nullptr;
        t.filedUnder = def->field(QStringLiteral("テーブル番号")) != nullptr;
        // A 調査回 of a text type can hold several round numbers in one value. Such rows cannot be
        // compared with "= ?" and are matched one by one through MethodListHolds.
        t.numberList = round && (round->type == dbText || round->type == dbMemo);
        t.districtTexts = def->field(QStringLiteral("地区番号")) != nullptr;
        if (kind == ParentKind::Spot) {
            t.spotColumn = spotColumnOf(*def, QStringLiteral("採集番号"));
            if (t.spotColumn.isEmpty()) continue;
        }
        if (kind == ParentKind::Period) {
            // For a period the default is turned round: any table with a 調査回 counts as in use and
            // blocks the delete, unless kLeftTables takes it out.
            t.rule = Rule::Refused;
            t.reason = QString::fromUtf16(kPeriodInUse);
            t.named = true;
            for (const LeftTable& l : kLeftTables)
                if (input.CanonicalTableName(QString::fromUtf16(l.table)) == t.table) {
                    t.rule = Rule::Left;
                    t.reason = QString::fromUtf16(l.reason);
                }
        } else if (const ParentRule* r = ruleOf(input, t.table)) {
            t.rule = r->rule;
            t.reason = QString::fromUtf16(r->reason);
            t.named = true;
        } else {
            t.rule = Rule::Refused;
            t.reason = QString::fromUtf16(kUnnamed);
        }
        // Without a condition for the project a statement would reach the rows of other projects
        // too. The table is therefore marked Left, which both row searches skip, and named becomes
        // false so that it can be told from a table left on purpose.
        if (t.project.isEmpty() && t.rule != Rule::Left) {
            t.rule = Rule::Left;
            t.reason = QStringLiteral("no 業務コード, and no way to its project's rows is named");
            t.named = false;
        }
        out.push_back(std::move(t));
    }
    return out;
}

namespace parent_rows {

// A period's rows: every table with a 調査回 but those left, the rows of the
// list's districts; a method list's rows by the districts their 地区番号
// names; the rows filed under a table the list carries.
std::vector<RowsNaming> rowsOfPeriod(Database& input, const SurveyParent& parent)
{
    // The tables are walked twice. The first loop settles which tables belong to the period and
    // collects their registry numbers; the second builds the conditions. Staff rows are selected
    // by those numbers, so the list must be complete before the first condition is written.
    const Value p = lng(parent.project);
    const bool lake = parent.districts == PeriodDistricts::Lake;
    QString inDistricts;
    std::vector<std::pair<QString, bool>> districtTexts;  // 地区番号, lake district
    if (parent.districts != PeriodDistricts::All) {
        const QString districts = bracketed(input, parent.districtTable);
        const QString lakeList = QStringLiteral("(SELECT 調査地区 FROM ") + districts + QStringLiteral(" WHERE 業務コード = ? AND Flag = 1)");
        // a row that names no district (調査地区 Null) is the planning list's, never a lake list's
        inDistricts = lake ? QStringLiteral(" AND 調査地区 IN ") + lakeList : QStringLiteral(" AND (調査地区 Is Null OR 調査地区 NOT IN ") + lakeList + u')';
        // Each district's number text with its lake mark, for the method lists that name districts
        // as text. The texts are trimmed here once, before they are looked for in a list.
        auto rs = input.OpenRecordset(QStringLiteral("SELECT 地区番号, Flag FROM ") + districts + QStringLiteral(" WHERE 業務コード = ?"), kRsReadOnly, {p});
        for (; !rs->Eof(); rs->MoveNext()) districtTexts.emplace_back(rs->Fields(0).StrOr().trimmed(), rs->Fields(1).LngOr(0) == 1);
    }
    std::vector<ParentKeyedTable> carried;
    QList<Value> filedUnder;  // the registry numbers of the carried tables
    for (ParentKeyedTable& t : ParentKeyedTables(input, ParentKind::Period)) {
        // a lake list's rows are those of its districts: a table without a district only by a method list's 地区番号
        if (t.rule == Rule::Left || (lake && !t.districts && !(t.numberList && t.districtTexts))) continue;
        // Called for its check alone: a name that cannot be put in brackets stops the search here,
        // before any rows are read or counted.
        bracketed(input, t.table);
        TableRegistryRow reg;
        const int found = LookupTableRegistry(t.table, reg);
        // A registry that cannot be read is an error, not an empty answer. Otherwise the numbers
        // would be incomplete and staff rows would be missed without notice.
        if (found < 0) throw VbError(3021, QStringLiteral("テーブル名称マスタを読めませんでした。"));
        if (found == 1 && reg.テーブル番号 > 0) filedUnder << Value(static_cast<int>(reg.テーブル番号));
        carried.push_back(std::move(t));
    }
    std::vector<RowsNaming> out;
    for (ParentKeyedTable& t : carried) {
        RowsNaming rows;
        QString where = t.project;
        SqlParams params = {p};
        if (t.districts && !inDistricts.isEmpty()) {
            where += inDistricts;
            // The district condition holds a second "?" for the project inside its sub-select, so
            // the project is pushed twice. The order must follow the text: project, project, then
            // the registry numbers, then the round.
            params.push_back(p);
        }
        if (t.filedUnder) {
            where += QStringLiteral(" AND テーブル番号 IN (?)");
            params.push_back(SqlParam::List(filedUnder));
        }
        if (t.numberList) {
            // The rows a list's numbers are entries of; of a group with lake
            // districts, a method list's rows are the list's whose 地区番号
            // names its districts only (none named: the planning list's).
            const bool byDistricts = !districtTexts.empty() && t.districtTexts && !t.districts;
            QList<Value> ids;
            auto rs = input.OpenRecordset(QStringLiteral("SELECT rowid AS 行ID, 調査回") + (byDistricts ? QStringLiteral(", 地区番号") : QString()) +
                                              QStringLiteral(" FROM ") + bracketed(input, t.table) + QStringLiteral(" WHERE ") + where,
                                          kRsReadOnly, params);
            for (; !rs->Eof(); rs->MoveNext()) {
                // The rowid identifies the row for the final condition, since the match on a
                // number list is made in code and cannot be repeated in SQL.
                const qint64 id = static_cast<qint64>(rs->Fields(0).Value().rawNumber());
                const QString rounds = rs->Fields(1).StrOr();
                if (byDistricts) {
                    const QString texts = rs->Fields(2).StrOr();
                    bool inLake = false, inRiver = false;
                    for (const auto& [text, isLake] : districtTexts)
                        if (MethodListHolds(texts, text)) (isLake ? inLake : inRiver) = true;
                    // A row whose text names districts of both lists is recorded in bothLists in
                    // either case. With round -1 it is not counted for this list; with a given
                    // round it stays a candidate and the round test below decides.
                    if (inLake && inRiver) {
                        rows.bothLists.push_back({id, texts, rounds});
                        if (parent.round == -1) continue;
                    } else if (inLake != lake) {
                        continue;
                    }
                }
                // With round 3 a row is kept only if its list holds the number 3 as
                // MethodListHolds reads it. -1 asks for the rows of all rounds.
                if (parent.round != -1 && !MethodListHolds(rounds, QString::number(parent.round))) continue;
                ids << lng(id);
            }
            where = QStringLiteral("rowid IN (?)");
            // The parameters are replaced together with the text. The earlier ones belong to
            // question marks that are no longer in the condition.
            params = {SqlParam::List(ids)};
        } else if (parent.round != -1) {
            where += QStringLiteral(" AND 調査回 = ?");
            params.push_back(lng(parent.round));
        }
        // Counted before t is moved into rows, as the count needs its name. Tables with a count of
        // 0 stay in the result, so callers have to test the count themselves.
        rows.count = countOf(input, t.table, where, params);
        rows.table = std::move(t);
        rows.where = std::move(where);
        rows.params = std::move(params);
        out.push_back(std::move(rows));
    }
    return out;
}

// The tables of 調査分類 numbers of a group's name check (エラーチェック設定):
// the data table where a rule places it (the line of the amphibian results,
// whose settings both lines share), else the setting's parent table, else
// its data table.
std::map<int32_t, QString> checkedTables(Database& input, int group)
{
    std::map<int32_t, QString> out;
    // Without the settings table no finding can be assigned to a list. The empty map then leads to
    // an empty list of 調査分類 numbers in rowsOfUnit.
    if (!input.TableExists(QStringLiteral("エラーチェック設定"))) return out;
    auto rs = input.OpenRecordset(QStringLiteral("SELECT TableNo, 結果テーブル, 設定テーブル FROM エラーチェック設定 WHERE 分野コード = ? AND モード = ?"), kRsReadOnly,
                                  {lng(group), lng(IsDamEdition() ? 1 : 0)});
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString data = rs->Fields(1).StrOr().trimmed();
        const QString setting = rs->Fields(2).StrOr().trimmed();
        // T_両爬哺調査結果T has a rule of its own, so its number stands for that table and keeps the
        // lines apart. T_魚類調査結果 has none, so its number stands for the setting table when one is
        // entered. If a TableNo occurs twice, the later row counts.
        out[rs->Fields(0).LngOr(0)] = setting.isEmpty() || ruleOf(input, input.CanonicalTableName(data)) ? data : setting;
    }
    return out;
}

// Finds the rows that name one district, round or spot. The keys are plain numbers that several
// lists may use at once, so for each table the code first asks how it relates to the parent's
// list, and only for shared tables looks for a column that tells whose a row is. Nothing is
// deleted here; the conditions are kept with the counts so that the caller can run them.
std::vector<RowsNaming> rowsOfUnit(Database& input, const SurveyParent& parent)
{
    const int level = levelOf(parent.kind);
    const QString own = input.CheckedTableName(parent.table);
    const ParentRule* ownRule = ruleOf(input, own);
    const Place here = placeOf(input, ownRule);
    // The table must be the one that holds parents of this kind. A parent of kind Round with
    // T_魚類調査箇所 fails: its round level is T_魚類調査回, not the table itself. Going on would compare the
    // wrong paths.
    if (here.at[level] != own) throw VbError(3265, own + QStringLiteral("は調査地区・調査回・調査箇所の表ではありません。"));
    const QString ownSpot = parentSpotColumn(input, own);
    // Appends the keys down to the parent's level, texts and values in the same order. For a round
    // with district 2 and round 1 it adds 調査地区 = ? and 調査回 = ? with 2 and 1 after the project that
    // stands first.
    const auto keyOf = [&](const QString& spotColumn, QString& where, SqlParams& params) {
        where += QStringLiteral(" AND 調査地区 = ?");
        params.push_back(lng(parent.district));
        if (level >= 1) {
            where += QStringLiteral(" AND 調査回 = ?");
            params.push_back(lng(parent.round));
        }
        if (level >= 2) {
            where += QStringLiteral(" AND [") + spotColumn + QStringLiteral("] = ?");
            params.push_back(lng(parent.spot));
        }
    };
    // Whether another list's parent stands with the number (the field-sign
    // round of a trap round's number, the cross-section district of a
    // composition district's): a row that says nothing of its list may be
    // that one's.
    bool another = false;
    for (const ParentRule& r : kParentRules) {
        const QString t = input.CanonicalTableName(QString::fromUtf16(r.table));
        const Place place = placeOf(input, &r);
        // Keeps only the other tables that hold parents of the same level, and only those the
        // database has: for a round, the round tables.
        if (t == own || place.at[level] != t || !input.TableExists(t)) continue;
        // Below the district the other list must share the levels above. For T_両爬哺調査回T the table
        // T_両爬哺調査回F has the same district table and is looked at; T_鳥類調査回 lies under another one
        // and is not.
        if (level > 0 && relationOf(place, here, level - 1) == Relation::Other) continue;
        QString where = QStringLiteral("業務コード = ?");
        SqlParams params = {lng(parent.project)};
        keyOf(ownSpot, where, params);
        if (countOf(input, t, where, params) > 0) another = true;
    }
    std::map<int32_t, QString> checks;
    bool checksRead = false;
    std::vector<RowsNaming> out;
    for (ParentKeyedTable& t : ParentKeyedTables(input, parent.kind)) {
        if (t.rule == Rule::Left) continue;
        const ParentRule* r = ruleOf(input, t.table);
        // A table without a rule is taken as shared. Its rule is Refused, so its rows will block
        // the delete when the keys match.
        const Relation rel = r ? relationOf(placeOf(input, r), here, level) : Relation::Shared;
        if (rel == Relation::Other) continue;
        // a row that says nothing of its list: the parent's where the delete
        // would be refused for it, else only while no other list's parent has the number
        const bool unclearMine = t.rule == Rule::Refused || !another;
        const auto def = input.TableDefinition(t.table);
        QString where = t.project;
        SqlParams params = {lng(parent.project)};
        keyOf(t.spotColumn, where, params);
        if (rel == Relation::Shared) {
            // whether the parents a row's table lies under are this one's
            const auto mine = [&](const QString& table) {
                // The table name may come from the settings of the name check, as text somebody
                // entered, so it is brought to its canonical form before the rule is looked up. A
                // table without a rule is not counted as the parent's.
                const ParentRule* of = ruleOf(input, input.CanonicalTableName(CanonicalTableText(table)));
                if (!of) return false;
                const Relation to = relationOf(placeOf(input, of), here, level);
                return to == Relation::Mine || (to == Relation::Shared && unclearMine);
            };
            if (t.filedUnder) {
                // staff filed under the number of a table of the parent's list
                QList<Value> numbers;
                for (const ParentRule& of : kParentRules) {
                    TableRegistryRow reg;
                    const QString name = QString::fromUtf16(of.table);
                    // mine() comes first so that the registry is asked only for tables of this
                    // list. A table that is not registered, or has no positive number, adds
                    // nothing.
                    if (mine(name) && LookupTableRegistry(name, reg) == 1 && reg.テーブル番号 > 0) numbers << Value(static_cast<int>(reg.テーブル番号));
                }
                where += QStringLiteral(" AND テーブル番号 IN (?)");
                params.push_back(SqlParam::List(numbers));
            } else if (def && def->field(QStringLiteral("調査分類"))) {
                // findings of the check of a table of the parent's list
                if (!checksRead) checks = checkedTables(input, parent.group);
                checksRead = true;
                QList<Value> numbers;
                for (const auto& [no, table] : checks)
                    if (mine(table)) numbers << lng(no);
                where += QStringLiteral(" AND 調査分類 IN (?)");
                params.push_back(SqlParam::List(numbers));
            } else if (level == 0 && t.districtTexts) {
                // a register's row of a district of another list by its 地区番号
                const std::optional<QString> ownText = districtText(input, own, parent.project, parent.district);
                QStringList others;
                for (const ParentRule& of : kParentRules) {
                    const QString name = input.CanonicalTableName(QString::fromUtf16(of.table));
                    if (name == own || placeOf(input, &of).at[0] != name || !input.TableExists(name)) continue;
                    const std::optional<QString> text = districtText(input, name, parent.project, parent.district);
                    // Keeps the texts that show a row to be another list's. A district with the
                    // same 地区番号 as the parent's is left out, because the text could then not tell
                    // the two apart and the parent's own rows would be excluded with it.
                    if (text && !text->trimmed().isEmpty() && (!ownText || text->trimmed().compare(ownText->trimmed(), Qt::CaseInsensitive) != 0))
                        others << text->trimmed();
                }
                // Another list has a district of this number and the rule would delete the rows:
                // now a row must carry the parent's own 地区番号 to be taken.
                if (!unclearMine) {
                    where += QStringLiteral(" AND 地区番号 = ?");
                    params.push_back(Value(ownText.value_or(QString())));
                } else if (!others.isEmpty()) {
                    where += QStringLiteral(" AND (地区番号 Is Null OR 地区番号 NOT IN (?))");
                    params.push_back(SqlParam::List(others));
                }
            } else if (!unclearMine) {
                continue;
            }
        }
        RowsNaming rows;
        rows.count = countOf(input, t.table, where, params);
        rows.table = std::move(t);
        rows.where = std::move(where);
        rows.params = std::move(params);
        out.push_back(std::move(rows));
    }
    return out;
}

// For messages: T_魚類標本管理表 is shown as 魚類標本管理表. A name without the prefix is shown as it is.
QString listName(const QString& table) { return table.startsWith(QStringLiteral("T_")) ? table.mid(2) : table; }

QString kindWord(const SurveyParent& parent)
{
    switch (parent.kind) {
    case ParentKind::Period: return QStringLiteral("調査時期");
    case ParentKind::District: return QStringLiteral("調査地区");
    case ParentKind::Round: return QStringLiteral("調査回");
    case ParentKind::Spot: break;
    }
    // For a spot the word depends on the table's columns, so the input database must be open when
    // a message is built.
    return parentSpotColumn(*AppDb.InputDb, parent.table) == QStringLiteral("採集番号") ? QStringLiteral("採集") : QStringLiteral("調査箇所");
}

QString refusal(const SurveyParent& parent, const QString& lines)
{
    const QString word = kindWord(parent);
    return ParentWords(parent) + QStringLiteral("を削除できません。\r\n次の一覧の行がこの") + word + QStringLiteral("を指しています。\r\n") + lines +
           QStringLiteral("\r\n先にこれらの行を削除するか、別の") + word + QStringLiteral("に直してください。");
}

}  // namespace parent_rows

// The single entrance for both searches. ConfirmParentDelete and TakeRowsNamingParent both go
// through it, so the rows the user is asked about are found by the same conditions as the rows
// that are deleted.
std::vector<RowsNaming> RowsNamingParent(Database& input, const SurveyParent& parent)
{
    if (parent.kind == ParentKind::Period) return parent_rows::rowsOfPeriod(input, parent);
    return parent_rows::rowsOfUnit(input, parent);
}

// Builds the words level by level: district 3, round 2 and spot 1 give 調査地区[3]の調査回[2]の箇所番号[1],
// with 採集番号 for a collection table. A period is named by its round alone.
QString ParentWords(const SurveyParent& parent)
{
    if (parent.kind == ParentKind::Period) return QStringLiteral("調査回[") + QString::number(parent.round) + u']';
    QString words = QStringLiteral("調査地区[") + QString::number(parent.district) + u']';
    if (parent.kind == ParentKind::District) return words;
    words += QStringLiteral("の調査回[") + QString::number(parent.round) + u']';
    if (parent.kind == ParentKind::Round) return words;
    return words + QStringLiteral("の") + parent_rows::parentSpotColumn(*AppDb.InputDb, parent.table) + u'[' + QString::number(parent.spot) + u']';
}

QString RowsNamingLines(const std::vector<RowsNaming>& rows, ParentRowsRule rule)
{
    QStringList lines;
    for (const RowsNaming& r : rows)
        if (r.table.rule == rule && r.count > 0)
            lines << QStringLiteral("　") + parent_rows::listName(r.table.table) + QStringLiteral("：") + QString::number(r.count) + QStringLiteral("行");
    return lines.join(QStringLiteral("\r\n"));
}

// Asks and deletes nothing. A protected row ends it with a refusal before any question; otherwise
// the question is shown, with the Taken tables added. Unit and settings rows are not listed. A
// failure while reading answers like a "no", so the caller goes on only after an explicit OK.
bool ConfirmParentDelete(const SurveyParent& parent, const QString& question, const QString& title)
{
    std::vector<RowsNaming> rows;
    try {
        rows = RowsNamingParent(*AppDb.InputDb, parent);
    } catch (const VbError& e) {
        report(e);
        return false;
    }
    const QString refused = RowsNamingLines(rows, ParentRowsRule::Refused);
    if (!refused.isEmpty()) {
        ShowErrorMessage(parent_rows::refusal(parent, refused));
        return false;
    }
    QString text = question;
    const QString taken = RowsNamingLines(rows, ParentRowsRule::Taken);
    if (!taken.isEmpty()) text += QStringLiteral("\r\n\r\n次の一覧の行も削除されます。\r\n") + taken;
    return MsgBox(text, vbOKCancel | vbCritical, title) == vbOK;
}

// Deletes in two rounds: first the rows that hang off the settings by ID, then the rows the search
// found, the settings among them. The IDs are read from the setting rows, so the other order would
// leave results that nothing could reach. All of it is in one transaction, stamps included.
bool TakeRowsNamingParent(const SurveyParent& parent)
{
    using parent_rows::bracketed;
    using parent_rows::lng;
    try {
        WorkspaceTransaction tx;
        tx.require();
        Database& input = *AppDb.InputDb;
        // Searched again inside the transaction instead of reusing what ConfirmParentDelete found:
        // rows may have been added since the question, and the cascade has already removed a part.
        const std::vector<RowsNaming> rows = RowsNamingParent(input, parent);
        const QString refused = RowsNamingLines(rows, ParentRowsRule::Refused);
        if (!refused.isEmpty()) {
            ShowErrorMessage(parent_rows::refusal(parent, refused));
            return false;
        }
        const auto stamp = [](const QString& table, int32_t key) {
            // Turns a stamp that was not written into an exception, so the deletes are not
            // committed without their date.
            if (!MarkTableUpdated(table, key)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        };
        // the tables that hang off a survey setting by its 調査設定ID alone;
        // each setting table numbers its own settings, so a setting's rows
        // are those of the tables named as it is ("T_魚類調査設定": the
        // "T_魚類調査…" tables), never another group's under the same number
        QStringList underSettings;
        for (const RowsNaming& r : rows) {
            if (r.table.rule != ParentRowsRule::Settings || r.count == 0) continue;
            // The catalogue is searched when the first table of settings with rows comes up, and
            // the list is then used again for the next ones.
            if (underSettings.isEmpty())
                for (const QString& name : input.TableNames(false)) {
                    const auto def = input.TableDefinition(name);
                    // Tables that have a 業務コード as well are left out; this round is for the ones
                    // whose only way to the project is the setting.
                    if (def && !def->isView && def->field(QStringLiteral("調査設定ID")) && !def->field(QStringLiteral("業務コード"))) underSettings << def->name;
                }
            QList<Value> ids;
            auto rs = input.OpenRecordset(QStringLiteral("SELECT 調査設定ID FROM ") + bracketed(input, r.table.table) + QStringLiteral(" WHERE ") + r.where,
                                          kRsReadOnly, r.params);
            for (; !rs->Eof(); rs->MoveNext()) ids << lng(rs->Fields(0).LngOr(0));
            // The read set is released before the deletes start.
            rs.reset();
            // T_魚類調査設定 loses its last two characters and gives T_魚類調査, which T_魚類調査結果 and T_魚類調査方法
            // begin with, while T_底生調査結果 does not.
            const QString stem = r.table.table.endsWith(QStringLiteral("設定")) ? r.table.table.chopped(2) : r.table.table;
            for (const QString& hung : underSettings)
                if (hung.startsWith(stem) &&
                    input.Execute(QStringLiteral("DELETE FROM ") + bracketed(input, hung) + QStringLiteral(" WHERE 調査設定ID IN (?)"), {SqlParam::List(ids)}) > 0)
                    stamp(hung, static_cast<int32_t>(vb::CLng(ids.first())));
        }
        for (const RowsNaming& r : rows) {
            // Rows under the Refused rule have a count of 0 here, since the function has returned
            // above otherwise. What is left to delete is under the Unit, Settings and Taken rules.
            if (r.count == 0) continue;
            // 0 means that nothing was left to delete although rows were counted before. The table
            // is then not stamped, as it did not change here.
            if (input.Execute(QStringLiteral("DELETE FROM ") + bracketed(input, r.table.table) + QStringLiteral(" WHERE ") + r.where, r.params) == 0) continue;
            const std::optional<int32_t> key = ProjectStampKey(r.table.table);
            // A table for which no stamp key can be found ends the whole delete, in the same way
            // as a stamp that fails.
            if (!key) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
            stamp(r.table.table, *key);
        }
        return tx.commit();
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

// Deletes the rows of a query in its own transaction and lets the user repeat a step that failed.
// step remembers how far the work got: a retry after a failed stamp or commit goes on from there
// and does not delete again. With rowLimit 1 and three rows the first one goes; -1 takes them all.
bool DeleteRecords(const QString& tableName, const QString& query, int rowLimit, bool askRetry, int32_t stampKey,
                   const SqlParams& params)
{
    WorkspaceTransaction tx;
    try {
        tx.require();
    } catch (const VbError& e) {
        report(e);
        return false;
    }
    RecordsetPtr rs;
    int step = 0;  // 0 open, 1 delete, 2 stamp, 3 commit
    // The set is closed before the rollback, so it is not left open on a transaction that has
    // ended.
    auto fail = [&] {
        CloseRecordset(rs);
        tx.rollback();
        return false;
    };
    for (;;) {
        try {
            if (step == 0) {
                // A query that cannot be opened deletes nothing: that is a failure.
                if (!OpenRecordset(tableName, rs, query, askRetry, kRsDefault, params)) return fail();
                step = 1;
            }
            if (step == 1) {
                // An empty result has no first row to move to. It is not a failure: the function
                // goes on to the stamp and the commit.
                if (!rs->Eof()) rs->MoveFirst();
                if (rowLimit == -1) {
                    while (!rs->Eof()) {
                        rs->Delete();
                        rs->MoveNext();
                    }
                } else {
                    for (int i = 1; i <= rowLimit && !rs->Eof(); ++i) {
                        rs->Delete();
                        rs->MoveNext();
                    }
                }
                CloseRecordset(rs);
                step = 2;
            }
            if (step == 2) {
                if (!MarkTableUpdated(tableName, stampKey)) return fail();
                step = 3;
            }
            tx.commit();
            return true;
        } catch (const VbError& e) {
            const ErrInfo err = e.info();
            // The question is put only when the caller allows a retry. Otherwise the same message
            // has just an OK button, and the answer plays no part below.
            const int answer = askRetry ? ShowDbError(vbYesNo | vbCritical, tableName, QStringLiteral("処理を再実行しますか？"), &err)
                                        : ShowDbError(vbOKOnly | vbCritical, tableName, QString(), &err);
            if (askRetry && answer == vbYes) {
                if (step == 1) {
                    // The rows read at open may be stale after the error: read them again.
                    CloseRecordset(rs);
                    step = 0;
                }
                continue;
            }
            return fail();
        }
    }
}

// Deletes exactly one row out of a query, found by its rowid and not by its position, so another
// order or new rows in the query cannot lead to the wrong one.
bool DeleteRecordById(const QString& tableName, const QString& query, const SqlParams& params, qint64 rowId, int32_t stampKey)
{
    // Declared outside the try block so that the handler can close it.
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(tableName, rs, query, true, kRsDefault, params)) return false;
        // The row may have gone since the caller read its rowid. That is reported as an error and
        // nothing is stamped.
        if (!rs->MoveToRowId(rowId)) throw VbError(3021, tableName + QStringLiteral("の行が見つかりません。"));
        rs->Delete();
        CloseRecordset(rs);
        if (!MarkTableUpdated(tableName, stampKey)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        return tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        report(e);
        return false;
    }
}

// Deletes one unit with everything below it. The sequence is fixed: the cascade for the level, the
// settings, the closing of the stamp set, then the rows in other tables that name the unit. All
// run inside sp, so a refusal at the very end also leaves the cascade's deletes uncommitted. Keys
// that are not given are -1.
bool DeleteSurveyUnitCascade(int groupCode, int32_t gyomuCode, int level, int district, int round, int spot,
                             int variant)
{
    try {
        WorkspaceTransaction sp;
        sp.require();
        // Built after the transaction and therefore destroyed before it. From here to the end the
        // stamp functions see the deleted project as the open one.
        ProjectScope scope(gyomuCode, groupCode);
        RecordsetPtr stamps = openStamps(gyomuCode);
        if (!stamps) return false;
        CascadeState s;
        s.group = GroupDigit(groupCode);
        s.project = gyomuCode;
        s.district = district;
        s.round = round;
        s.spot = spot;
        s.variant = variant;
        s.stamps = stamps.get();
        Cascade c(s);
        bool ok = false;
        switch (level) {
        case kLevelDistrict: ok = c.districtStep(); break;
        case kLevelRound: ok = c.roundStep(); break;
        case kLevelSpot: ok = c.spotStep(); break;
        case kLevelCollection: ok = c.collectionStep(); break;
        // The cross-section and fishery levels exist for one group each; for another group the
        // call fails before anything is deleted.
        case kLevelCrossSection: ok = s.group == 3 && c.crossSectionStep(); break;
        case kLevelFishery: ok = s.group == 1 && c.fisheryStep(); break;
        default: ok = false;
        }
        // The range holds the levels whose units have survey settings. Cross-sections and fishery
        // entries lie outside it, so the order of the level constants matters here.
        if (ok && level >= kLevelDistrict && level <= kLevelCollection) {
            // For amphibians districtStep has moved the variant to 1 on its way; settingsStep
            // needs the caller's value to know which line is the other one.
            s.variant = variant;
            ok = c.settingsStep();
        }
        // The set is closed before TakeRowsNamingParent runs, because that writes its dates
        // through MarkTableUpdated while this set was opened against other readers and writers.
        CloseRecordset(stamps);
        if (!ok) return false;
        // A whole unit: every other row that names it goes too, or nothing does.
        s.variant = variant;
        if (const std::optional<SurveyParent> unit = cascadeParent(s, level))
            if (!TakeRowsNamingParent(*unit)) return false;
        sp.commit();
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

// Deletes a project by the tables its stamp rows list. The order is: remember the setting IDs,
// collect and check the table names, run the cascades from the district tables, delete what
// remains, and only then remove the stamps, which the cascades have used until now. An early
// return leaves sp uncommitted.
bool DeleteProject(int32_t gyomuCode, int itemCode)
{
    const int g = GroupDigit(itemCode);
    const bool dam = IsDamEdition();
    try {
        WorkspaceTransaction sp;
        sp.require();
        ProjectScope scope(gyomuCode, itemCode);
        RecordsetPtr stamps = openStamps(gyomuCode);
        if (!stamps) return false;

        // The project's fish and benthic settings, read before anything goes:
        // the dam-edition step deletes their dam results by these IDs.
        ProjectDeletionState& last = lastProjectDeletion();
        // Emptied first, so that a read that fails below does not leave the IDs of an earlier
        // project behind.
        last = ProjectDeletionState();
        {
            Where w;
            w.eq(QStringLiteral("業務コード"), gyomuCode);
            QList<int32_t> fish, benthic;
            if (!readIds(QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID"), w, fish)) return false;
            if (!readIds(QStringLiteral("T_底生調査設定"), QStringLiteral("調査設定ID"), w, benthic)) return false;
            last.project = gyomuCode;
            last.settingIds = fish + benthic;
        }

        // The tables the stamps list, by number.
        QStringList tables;
        {
            RecordsetPtr rs;
            if (!OpenRecordset(QStringLiteral("T_データ更新日"), rs,
                               QStringLiteral("SELECT テーブル番号 FROM T_データ更新日 WHERE 業務コード = ? ORDER BY テーブル番号"), false,
                               kRsReadOnly, {num(gyomuCode)}))
                return false;
            QList<int32_t> numbers;
            while (!rs->Eof()) {
                numbers << rs->Fields(0).Lng();
                rs->MoveNext();
            }
            CloseRecordset(rs);
            for (int32_t n : numbers) {
                TableRegistryRow row;
                const int found = LookupTableNumber(n, row);
                if (found < 0) return false;
                // The names keep the order of the numbers. A number that is not registered becomes
                // an empty name, which both passes skip; only a failed look-up ends the delete.
                tables << (found == 1 ? CanonicalTableText(row.テーブル名称) : QString());
            }
        }
        // These two are added whether or not the stamps list them. The edition decides which
        // basic-information table belongs to the project.
        tables << (dam ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"));
        tables << QStringLiteral("WT_業務更新テーブル");

        // Every registered name must be a table of the input database.
        for (const QString& t : tables)
            if (!t.isEmpty()) CheckedInputTable(t);

        CascadeState s;
        s.group = g;
        s.project = gyomuCode;
        s.stamps = stamps.get();
        Cascade c(s);

        // First pass: the cascades from the district tables.
        for (QString& t : tables) {
            if (t.isEmpty()) continue;
            // All keys at -1 make the selections cover the project. They are reset in each turn
            // because the same state object serves all tables.
            s.district = s.round = s.spot = -1;
            bool handled = true;
            bool ok = true;
            if (const int dg = groupOfDistrictTable(t)) {
                s.group = dg;
                scope.setGroup(dg);
                s.variant = 0;
                // The settings go right after the districts of their group, while s.group still
                // names it; below the group is set back to the project's own.
                ok = c.districtStep() && c.settingsStep();
            } else if (t == QStringLiteral("T_植物相調査地区") || t == QStringLiteral("T_植物組成調査地区")) {
                s.group = 3;
                scope.setGroup(3);
                s.variant = t == QStringLiteral("T_植物相調査地区") ? 0 : 1;
                ok = c.districtStep() && c.settingsStep();
            } else if (t == QStringLiteral("T_漁業実態調査整理1")) {
                // Clears both fishery tables. The second is in cascadeOwnedTables, so it is not
                // deleted again when its own turn comes.
                ok = c.fisheryStep();
            } else {
                handled = false;
            }
            s.group = g;
            scope.setGroup(g);
            if (!ok) return false;
            // An empty name marks the table as done for the second pass.
            if (handled) t.clear();
        }

        // Second pass: everything else the stamps list.
        const QStringList& owned = cascadeOwnedTables();
        for (const QString& t : tables) {
            // The cross-section results are skipped here because they have no 業務コード to select by.
            // They go together with their rounds, just below.
            if (t.isEmpty() || owned.contains(t) || t == QStringLiteral("T_植生断面調査結果")) continue;
            if (t == QStringLiteral("T_植生断面調査回")) {
                QList<int32_t> ids;
                Where w;
                w.eq(QStringLiteral("業務コード"), gyomuCode);
                // The IDs are read while the rounds still stand, and the results are deleted
                // before them.
                if (!readIds(t, QStringLiteral("調査断面ID"), w, ids)) return false;
                if (!ids.isEmpty()) {
                    Where r;
                    r.in(QStringLiteral("調査断面ID"), ids);
                    if (!deleteWhere(QStringLiteral("T_植生断面調査結果"), r)) return false;
                }
                if (!deleteProjectRows(t, gyomuCode)) return false;
                continue;
            }
            if (t == QStringLiteral("T_前回調査") || t == QStringLiteral("T_前回調査_ダム湖")) {
                // The data of the entries first, while their codes can be read.
                if (!deletePreviousSurveys(gyomuCode, t == QStringLiteral("T_前回調査_ダム湖"))) return false;
                continue;
            }
            if (!deleteProjectRows(t, gyomuCode)) return false;
        }

        // The project's own fish and benthic settings with what hangs off
        // them, whether or not a district cascade reached them.
        if (!last.settingIds.isEmpty()) {
            Where ids;
            ids.in(QStringLiteral("調査設定ID"), last.settingIds);
            for (const QString& t : {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査方法"), QStringLiteral("T_底生調査結果")})
                if (!deleteWhere(t, ids)) return false;
            if (!deleteProjectRows(QStringLiteral("T_魚類調査設定"), gyomuCode)) return false;
            if (!deleteProjectRows(QStringLiteral("T_底生調査設定"), gyomuCode)) return false;
        }

        // The stamps and the aggregation record.
        deleteAll(*stamps);
        // Kept open until here because the cascade steps write their dates through this set.
        CloseRecordset(stamps);
        if (!deleteProjectRows(QStringLiteral("T_集計編集管理情報"), gyomuCode)) return false;
        sp.commit();
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

// Clears the staff list, the literature records, the bird results and settings, and the
// previous-survey data. A part that fails is noted in ok and the rest is still tried. Each part
// has its own transaction, so keeping all or nothing needs an outer one, as in DeleteWholeProject.
bool DeleteProjectRecords(int32_t gyomuCode, int itemCode)
{
    const SqlParams p = {num(gyomuCode)};
    bool ok = true;
    if (DeleteRecords(QStringLiteral("T_調査担当者一覧"), QStringLiteral("SELECT * FROM T_調査担当者一覧 WHERE 業務コード = ?"), -1, true,
                      -1, p))
        ok = MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1) && ok;
    else
        ok = false;
    // The call stands before "&& ok" on purpose: with ok in front, an earlier failure would skip
    // the delete altogether.
    ok = DeleteRecords(QStringLiteral("T_文献概要記録票"), QStringLiteral("SELECT * FROM T_文献概要記録票 WHERE 業務コード = ?"), -1,
                       true, -1, p) &&
         ok;
    if (GroupDigit(itemCode) == 4) {
        // The deleted project's own bird settings, not the unit last visited.
        QList<int32_t> ids;
        Where w;
        w.eq(QStringLiteral("業務コード"), gyomuCode);
        if (!readIds(QStringLiteral("T_鳥類調査設定"), QStringLiteral("調査設定ID"), w, ids)) {
            ok = false;
        } else if (!ids.isEmpty()) {
            QList<Value> list;
            for (int32_t id : ids) list << num(id);
            // Results before settings. If the results cannot be deleted the settings stay, as they
            // are the only link from the project to those results.
            if (DeleteRecords(QStringLiteral("T_鳥類調査結果"), QStringLiteral("SELECT * FROM T_鳥類調査結果 WHERE 調査設定ID IN (?)"), -1,
                              true, ids.first(), {SqlParam::List(list)}))
                ok = DeleteRecords(QStringLiteral("T_鳥類調査設定"), QStringLiteral("SELECT * FROM T_鳥類調査設定 WHERE 業務コード = ?"), -1,
                                   true, -1, p) &&
                     ok;
            else
                ok = false;
        }
    }
    try {
        WorkspaceTransaction sp;
        sp.require();
        if (deletePreviousSurveys(gyomuCode, IsDamEdition())) sp.commit();
        else ok = false;
    } catch (const VbError& e) {
        report(e);
        ok = false;
    }
    return ok;
}

// Clears the dam edition's own tables for groups 1, 2 and 4. It is meant to follow DeleteProject,
// which has removed the setting rows by then, so it takes the setting IDs from what that call
// remembered.
bool DeleteProjectDamTables(int32_t gyomuCode, int itemCode)
{
    const int g = GroupDigit(itemCode);
    QStringList tables;
    switch (g) {
    case 1:
        tables = {QStringLiteral("T_魚類調査回_ダム湖"), QStringLiteral("T_魚類調査回状況"), QStringLiteral("T_魚類時期設定_ダム湖"),
                  QStringLiteral("T_魚類調査箇所_ダム湖"), QStringLiteral("T_魚類調査方法_ダム湖"), QStringLiteral("T_魚類調査結果_ダム湖"),
                  QStringLiteral("T_魚類調査設定")};
        break;
    case 2:
        tables = {QStringLiteral("T_底生調査回_ダム湖"), QStringLiteral("T_底生調査回状況"), QStringLiteral("T_底生時期設定_ダム湖"),
                  QStringLiteral("T_底生調査箇所_ダム湖"), QStringLiteral("T_底生調査結果_ダム湖"), QStringLiteral("T_底生調査設定")};
        break;
    case 4: tables = {QStringLiteral("T_鳥類調査箇所")}; break;
    // The other groups have no table to clear here, which counts as a success.
    default: return true;
    }
    // The setting IDs DeleteProject read for this project; read them now
    // when it did not run for it.
    QList<int32_t> ids;
    const ProjectDeletionState& last = lastProjectDeletion();
    // The remembered IDs are good for one project only. For another one they are read from the
    // setting tables, which still hold its rows if it has not been deleted.
    if (last.project == gyomuCode) {
        ids = last.settingIds;
    } else {
        Where w;
        w.eq(QStringLiteral("業務コード"), gyomuCode);
        QList<int32_t> fish, benthic;
        if (!readIds(QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID"), w, fish) ||
            !readIds(QStringLiteral("T_底生調査設定"), QStringLiteral("調査設定ID"), w, benthic))
            return false;
        ids = fish + benthic;
    }
    bool ok = true;
    try {
        WorkspaceTransaction sp;
        sp.require();
        for (const QString& t : tables) {
            if (t == QStringLiteral("T_魚類調査方法_ダム湖") || t == QStringLiteral("T_魚類調査結果_ダム湖") ||
                t == QStringLiteral("T_底生調査結果_ダム湖")) {
                // These three tables are selected by 調査設定ID. Without any ID there is nothing to
                // select, and the table is passed over without counting as a failure.
                if (!ids.isEmpty()) {
                    Where w;
                    w.in(QStringLiteral("調査設定ID"), ids);
                    ok = deleteWhere(t, w) && ok;
                }
            } else {
                ok = deleteProjectRows(t, gyomuCode) && ok;
            }
            ok = deleteProjectRows(QStringLiteral("T_データ更新日"), gyomuCode) && ok;
        }
        // The loop goes through all tables even after a failure, so that each problem is reported,
        // but the work is committed only when every delete succeeded.
        if (ok) sp.commit();
    } catch (const VbError& e) {
        report(e);
        return false;
    }
    return ok;
}

// Clears the base-map and structure tables of a plant project by its 業務コード. Other groups answer
// true at once. As in DeleteProjectDamTables, all tables are tried and a single failure keeps the
// transaction from being committed.
bool DeleteProjectWaterAreaTables(int32_t gyomuCode, int itemCode)
{
    if (GroupDigit(itemCode) != 3) return true;
    static const QStringList tables = {
        QStringLiteral("T_植物水域調査_早瀬淵干潟"),       QStringLiteral("T_植物水域調査_止水域湧水"),
        QStringLiteral("T_植物水域調査_流入支川等"),       QStringLiteral("T_植物水域調査_早瀬淵干潟_回"),
        QStringLiteral("T_植物水域調査_止水域湧水_回"),    QStringLiteral("T_植物水域調査_流入支川等_回"),
        QStringLiteral("T_植物構造物調査_護岸等"),         QStringLiteral("T_植物構造物調査_河川横断工作物"),
        QStringLiteral("T_植物構造物調査_観測所"),         QStringLiteral("T_植物構造物調査_護岸等_回"),
        QStringLiteral("T_植物構造物調査_河川横断工作物_回"), QStringLiteral("T_植生断面調査回"),
        QStringLiteral("T_植物水域調査_河床型"),           QStringLiteral("T_植物水域調査_水辺環境"),
        QStringLiteral("T_植物水域調査_河床型_回"),        QStringLiteral("T_植物水域調査_水辺環境_回"),
    };
    bool ok = true;
    try {
        WorkspaceTransaction sp;
        sp.require();
        for (const QString& t : tables) {
            ok = deleteProjectRows(t, gyomuCode) && ok;
            ok = deleteProjectRows(QStringLiteral("T_データ更新日"), gyomuCode) && ok;
        }
        if (ok) sp.commit();
    } catch (const VbError& e) {
        report(e);
        return false;
    }
    return ok;
}

// Runs the partial deletes inside one outer transaction, so that the inner commits count only when
// the last step has succeeded. A part that returns false has shown its own message, and this
// function leaves without committing.
bool DeleteWholeProject(int32_t gyomuCode, int itemCode)
{
    try {
        WorkspaceTransaction outer;
        outer.require();
        // Has to come first: it reads the setting IDs that DeleteProjectDamTables uses after the
        // setting rows are gone.
        if (!DeleteProject(gyomuCode, itemCode)) return false;
        if (!DeleteProjectRecords(gyomuCode, itemCode)) return false;
        const bool dam = IsDamEdition();
        if (dam && !DeleteProjectDamTables(gyomuCode, itemCode)) return false;
        // Compares the full item code and not the group digit, so other plant projects skip the
        // water-area tables.
        if (itemCode == 32 && !DeleteProjectWaterAreaTables(gyomuCode, itemCode)) return false;
        outer.commit();
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

}  // namespace fendle
