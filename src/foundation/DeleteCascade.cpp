#include "foundation/DeleteCascade.h"

#include "foundation/ChangeTracking.h"
#include "foundation/CollectionNumberSeries.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageService.h"

#include <QList>
#include <QSet>
#include <QStringList>

namespace fendle {

namespace {

QString deleteCascadeBracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }
Value num(int64_t v) { return Value(static_cast<long long>(v)); }

// Conditions of a selection: column = value, joined with AND.
struct Where {
    QStringList parts;
    SqlParams params;
    Where& eq(const QString& column, int64_t value)
    {
        parts << column + QStringLiteral(" = ?");
        params.push_back(num(value));
        return *this;
    }
    Where& in(const QString& column, const QList<int32_t>& ids)
    {
        QList<Value> list;
        for (int32_t id : ids) list << num(id);
        parts << column + QStringLiteral(" IN (?)");
        params.push_back(SqlParam::List(list));
        return *this;
    }
    QString sql() const { return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND ")); }
};

// The state of one cascade: the unit being deleted and the open stamps.
struct CascadeState {
    int group = 0;
    int32_t project = 0;
    int district = -1;
    int round = -1;
    int spot = -1;
    int variant = 0;
    Recordset* stamps = nullptr;
};

// What DeleteProject leaves for DeleteProjectDamTables: the project and the
// IDs of all its fish and benthic settings, read before anything went.
struct ProjectDeletionState {
    int32_t project = -1;
    QList<int32_t> settingIds;
};
ProjectDeletionState& lastProjectDeletion()
{
    static ProjectDeletionState state;
    return state;
}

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

QString settingTable(const CascadeState& s) { return SurveySettingTable(s.group, s.group == 3 && s.variant != 0); }

QString spotColumn(int group) { return group == 6 || group == 7 ? QStringLiteral("採集番号") : QStringLiteral("箇所番号"); }

void report(const VbError& e) { ShowErrorMessage(&e.info(), QString()); }

// Opens "SELECT * FROM table <where>" updatable (deny read and write);
// nullptr after a reported failure.
RecordsetPtr openSelection(const QString& table, const Where& where)
{
    RecordsetPtr rs;
    try {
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
    if (rs.RecordCount() == 0) return;
    rs.MoveFirst();
    while (!rs.Eof()) {
        if (values) values->append(rs.Fields(collect).Lng());
        rs.Delete();
        rs.MoveNext();
    }
}

// Reads one integer column of a selection, in read order.
bool readIds(const QString& table, const QString& column, const Where& where, QList<int32_t>& out)
{
    out.clear();
    RecordsetPtr rs;
    try {
        const QString checked = CheckedInputTable(table);
        if (!OpenRecordset(checked, rs, QStringLiteral("SELECT %1 FROM %2%3").arg(column, deleteCascadeBracket(checked), where.sql()), false,
                           kRsReadOnly, where.params))
            return false;
        while (!rs->Eof()) {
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
    ProjectScope(int32_t project, int groupCode) : saved_(CurrentGyomu.業務コード), savedGroup_(CurrentGyomu.分野コード)
    {
        CurrentGyomu.業務コード = project;
        if (GroupDigit(CurrentGyomu.分野コード) != GroupDigit(groupCode)) CurrentGyomu.分野コード = static_cast<int16_t>(GroupDigit(groupCode));
    }
    ~ProjectScope()
    {
        CurrentGyomu.業務コード = saved_;
        CurrentGyomu.分野コード = savedGroup_;
    }
    void setGroup(int group) { CurrentGyomu.分野コード = static_cast<int16_t>(group); }

private:
    int32_t saved_;
    int16_t savedGroup_;
};

class Cascade {
public:
    explicit Cascade(CascadeState& s) : s_(s) {}

    bool districtStep()
    {
        Where w;
        w.eq(QStringLiteral("業務コード"), s_.project);
        if (s_.district != -1) w.eq(QStringLiteral("調査地区"), s_.district);
        return levelStep(districtTable(s_), w, -1, [this] {
            if (s_.group == 5) {
                s_.variant = 0;
                if (!roundStep()) return false;
                s_.variant = 1;
                return roundStep();
            }
            return roundStep();
        });
    }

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
                if (!resultsStep()) return false;
                return s_.variant == 0 ? idStep(QStringLiteral("T_両爬哺調査種類T")) : true;
            case 4:
                if (AppConfig.Systemflag == 0) return resultsStep();
                if (AppConfig.Systemflag == 1) return spotStep();
                return false;
            case 6:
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
            DeleteRoundNumberSeries(table, s_.project, s_.district, s_.district == -1 ? -1 : s_.round);
            return true;
        } catch (const VbError& e) {
            report(e);
            return false;
        }
    }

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
        if (ids.isEmpty()) return true;
        Where w;
        w.in(QStringLiteral("調査設定ID"), ids);
        return levelStep(table, w, ids.first(), [] { return true; });
    }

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
                    if (!readIds(other, QStringLiteral("調査設定ID"), w, used)) return false;
                    if (!used.isEmpty()) {
                        keep = true;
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

// Opens the project's stamp rows for a cascade (deny read and write).
RecordsetPtr openStamps(int32_t project)
{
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
    if (codes.isEmpty()) return true;
    Where d;
    d.in(QStringLiteral("カタログコード"), codes);
    if (!deleteWhere(data, d)) return false;
    return deleteWhere(catalog, w);
}

}  // namespace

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

bool DeleteRecordById(const QString& tableName, const QString& query, const SqlParams& params, qint64 rowId, int32_t stampKey)
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(tableName, rs, query, true, kRsDefault, params)) return false;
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

bool DeleteSurveyUnitCascade(int groupCode, int32_t gyomuCode, int level, int district, int round, int spot,
                             int variant)
{
    try {
        WorkspaceTransaction sp;
        sp.require();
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
        case kLevelCrossSection: ok = s.group == 3 && c.crossSectionStep(); break;
        case kLevelFishery: ok = s.group == 1 && c.fisheryStep(); break;
        default: ok = false;
        }
        if (ok && level >= kLevelDistrict && level <= kLevelCollection) {
            s.variant = variant;
            ok = c.settingsStep();
        }
        CloseRecordset(stamps);
        if (!ok) return false;
        sp.commit();
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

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
                tables << (found == 1 ? CanonicalTableText(row.テーブル名称) : QString());
            }
        }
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
            s.district = s.round = s.spot = -1;
            bool handled = true;
            bool ok = true;
            if (const int dg = groupOfDistrictTable(t)) {
                s.group = dg;
                scope.setGroup(dg);
                s.variant = 0;
                ok = c.districtStep() && c.settingsStep();
            } else if (t == QStringLiteral("T_植物相調査地区") || t == QStringLiteral("T_植物組成調査地区")) {
                s.group = 3;
                scope.setGroup(3);
                s.variant = t == QStringLiteral("T_植物相調査地区") ? 0 : 1;
                ok = c.districtStep() && c.settingsStep();
            } else if (t == QStringLiteral("T_漁業実態調査整理1")) {
                ok = c.fisheryStep();
            } else {
                handled = false;
            }
            s.group = g;
            scope.setGroup(g);
            if (!ok) return false;
            if (handled) t.clear();
        }

        // Second pass: everything else the stamps list.
        const QStringList& owned = cascadeOwnedTables();
        for (const QString& t : tables) {
            if (t.isEmpty() || owned.contains(t) || t == QStringLiteral("T_植生断面調査結果")) continue;
            if (t == QStringLiteral("T_植生断面調査回")) {
                QList<int32_t> ids;
                Where w;
                w.eq(QStringLiteral("業務コード"), gyomuCode);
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
        CloseRecordset(stamps);
        if (!deleteProjectRows(QStringLiteral("T_集計編集管理情報"), gyomuCode)) return false;
        sp.commit();
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

bool DeleteProjectRecords(int32_t gyomuCode, int itemCode)
{
    const SqlParams p = {num(gyomuCode)};
    bool ok = true;
    if (DeleteRecords(QStringLiteral("T_調査担当者一覧"), QStringLiteral("SELECT * FROM T_調査担当者一覧 WHERE 業務コード = ?"), -1, true,
                      -1, p))
        ok = MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1) && ok;
    else
        ok = false;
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
    default: return true;
    }
    // The setting IDs DeleteProject read for this project; read them now
    // when it did not run for it.
    QList<int32_t> ids;
    const ProjectDeletionState& last = lastProjectDeletion();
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
        if (ok) sp.commit();
    } catch (const VbError& e) {
        report(e);
        return false;
    }
    return ok;
}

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

bool DeleteWholeProject(int32_t gyomuCode, int itemCode)
{
    try {
        WorkspaceTransaction outer;
        outer.require();
        if (!DeleteProject(gyomuCode, itemCode)) return false;
        if (!DeleteProjectRecords(gyomuCode, itemCode)) return false;
        const bool dam = IsDamEdition();
        if (dam && !DeleteProjectDamTables(gyomuCode, itemCode)) return false;
        if (itemCode == 32 && !DeleteProjectWaterAreaTables(gyomuCode, itemCode)) return false;
        outer.commit();
        return true;
    } catch (const VbError& e) {
        report(e);
        return false;
    }
}

}  // namespace fendle
