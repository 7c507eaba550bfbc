/*
 * Loads, saves and deletes the district rows of two survey groups, and deletes their rounds. Load
 * and save both walk visitDistrictColumns, which pairs a column name with its record member, so
 * the two directions stay in step and the member's type picks the conversion. A deletion runs
 * three steps in one transaction: the rows found through the survey settings, the shared cascade,
 * then the round staff. The first step goes ahead of the cascade because it finds its rows through
 * settings the cascade removes. A failing step throws VbError, which the public functions show
 * before returning false.
 */
#include "entry/amphibians_insects/AmphibianStorage.h"

#include "entry/common/KeyedRow.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"

#include <QStringList>
#include <type_traits>
#include <vector>

namespace fendle {

namespace {

Database& inputDb() { return *AppDb.InputDb; }

// The leading space lets this follow a table name directly. It takes two parameters, project then
// district, and a clause appended to it must push its own values after those two.
const QString kKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?");

// Calls f(column, member) for every stored column of the group's district
// table except the two keys; the member is an int32_t, double, bool, QString
// or a whole-number measurement held as a Value (Null: not measured).
template <class R, class F>
void visitDistrictColumns(int group, R& r, F&& f)
{
    // The names here go to the database as they stand. A member added to this list is read and
    // written from then on, with its conversion chosen by its C++ type in the two callers.
    f(QStringLiteral("河川コード"), r.河川コード);
    f(QStringLiteral("河川環境縦断区分"), r.河川環境縦断区分);
    f(QStringLiteral("地区番号"), r.地区番号);
    f(QStringLiteral("地区名"), r.地区名);
    f(QStringLiteral("総合調査地区"), r.総合調査地区);
    f(QStringLiteral("距離1"), r.距離1);
    f(QStringLiteral("距離2"), r.距離2);
    f(QStringLiteral("河床勾配"), r.河床勾配);
    // The two groups' tables differ in these columns, so asking for the other group's names would
    // fail on the recordset. Members of the other group keep the values the record was given
    // before the walk.
    if (group == kGroupAmphibians) {
        f(QStringLiteral("セグメント区分コード"), r.セグメント区分コード);
        f(QStringLiteral("セグメント区分その他"), r.セグメント区分その他);
        f(QStringLiteral("左右岸コード"), r.左右岸コード);
        f(QStringLiteral("位置その他"), r.位置その他);
    } else {
        f(QStringLiteral("感潮の有無"), r.感潮の有無);
        f(QStringLiteral("汽水域の有無"), r.汽水域の有無);
    }
    f(QStringLiteral("河川形態コード"), r.河川形態コード);
    f(QStringLiteral("河川形態その他"), r.河川形態その他);
    // The index runs over high-water 1 and 2, then low-water 1 and 2. For i = 3 the side is 3 % 2
    // + 1 = 2, giving 低水護岸の有無2, 低水植生の有無2 and 低水植生2.
    static const char16_t* banks[] = {u"高水", u"高水", u"低水", u"低水"};
    for (size_t i = 0; i < 4; ++i) {
        const QString side = QString::number(i % 2 + 1);
        f(QString::fromUtf16(banks[i]) + QStringLiteral("護岸の有無") + side, r.護岸[i]);
        f(QString::fromUtf16(banks[i]) + QStringLiteral("植生の有無") + side, r.植生[i]);
        f(QString::fromUtf16(banks[i]) + QStringLiteral("植生") + side, r.植生コメント[i]);
    }
    // The first three entries have no suffix and the next three end in 2. For i = 4 the kind is
    // kinds[1] and the columns are 堤外ワンドの有無2 and 堤外ワンドの面積2.
    static const char16_t* kinds[] = {u"池", u"ワンド", u"湧水"};
    for (size_t i = 0; i < 6; ++i) {
        const QString suffix = i < 3 ? QString() : QStringLiteral("2");
        const QString kind = QString::fromUtf16(kinds[i % 3]);
        f(QStringLiteral("堤外") + kind + QStringLiteral("の有無") + suffix, r.池ワンド湧水[i]);
        f(QStringLiteral("堤外") + kind + QStringLiteral("の面積") + suffix, r.面積[i]);
    }
    f(QStringLiteral("堤外河原の有無"), r.河原中州横断[0]);
    f(QStringLiteral("堤外中州の有無"), r.河原中州横断[1]);
    f(QStringLiteral("堤外横断施設の有無"), r.河原中州横断[2]);
    f(QStringLiteral("堤外河原の有無2"), r.河原中州横断[3]);
    f(QStringLiteral("堤外横断施設1"), r.横断施設);
    for (size_t b = 0; b < 2; ++b)
        for (size_t c = 0; c < kLandUseClasses; ++c) {
            // The tail is the bank digit followed by the class in two digits: b = 1, c = 4 gives
            // 205, so the cell goes to 堤外地の状況205 and 堤内地の状況205.
            const QString tail = QString::number(b + 1) + QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0'));
            f(QStringLiteral("堤外地の状況") + tail, r.堤外[b][c]);
            f(QStringLiteral("堤内地の状況") + tail, r.堤内[b][c]);
        }
    if (group == kGroupAmphibians) {
        f(QStringLiteral("堤外地の状況その他"), r.堤外その他);
        f(QStringLiteral("提内地の状況その他"), r.堤内その他);
    } else {
        // In the insect table the unnumbered column holds the text for inside the levee and the
        // one ending in 2 the text for outside.
        f(QStringLiteral("その他状況"), r.堤内その他);
        f(QStringLiteral("その他状況2"), r.堤外その他);
    }
    f(QStringLiteral("選定根拠"), r.選定根拠);
    f(QStringLiteral("特徴"), r.特徴);
    f(QStringLiteral("前回対応"), r.前回対応);
    f(QStringLiteral("全体対応"), r.全体対応);
    // These columns are numbered 1 to 18 without a leading zero, unlike the land-use columns
    // above.
    for (size_t c = 0; c < kLandUseClasses; ++c) f(QStringLiteral("調査環境") + QString::number(c + 1), r.調査環境[c]);
    f(QStringLiteral("調査環境その他"), r.調査環境その他);
}

// The settings of a unit (district, and round when given) as a sub-select.
QString settingsOf(int group, int32_t round, SqlParams& params, int32_t project, int32_t district)
{
    // The caller gets the SQL and its parameters as a pair. Both must go into the outer query
    // unchanged, since the markers are filled by position. A round of -1 leaves out the round
    // condition and so covers the whole district.
    const QString setting = group == kGroupAmphibians ? QStringLiteral("T_両爬哺調査設定") : QStringLiteral("T_昆虫調査設定");
    QString sql = QStringLiteral("SELECT 調査設定ID FROM ") + setting + kKeyWhere;
    params = {Value(static_cast<int>(project)), Value(static_cast<int>(district))};
    if (round != -1) {
        sql += QStringLiteral(" AND 調査回 = ?");
        params.push_back(Value(static_cast<int>(round)));
    }
    return sql;
}

void deleteOrThrow(const QString& table, const QString& query, const SqlParams& params, int32_t stampKey)
{
    // A refused deletion becomes an exception, so the calling function leaves before its commit
    // and the steps already done do not stand alone.
    if (!DeleteRecords(table, query, -1, false, stampKey, params)) throw VbError(3021, table + QStringLiteral("を削除できませんでした。"));
}

// The rows under a unit's settings that the cascade reaches only through the
// unit's round row: results, trap placements, insect collections. Lines of
// group 5: 0 trap, 1 field-sign, -1 both.
void deleteUnderSettings(int group, int line, int32_t project, int32_t district, int32_t round)
{
    SqlParams params;
    const QString ids = settingsOf(group, round, params, project, district);
    std::vector<QString> tables;
    if (group == kGroupAmphibians) {
        if (line != 1) tables = {QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("T_両爬哺調査種類T")};
        if (line != 0) tables.push_back(QStringLiteral("T_両爬哺調査結果F"));
    } else {
        tables = {QStringLiteral("T_昆虫調査結果")};
    }
    // Key 0: the stamp looks for the project's rows through the settings.
    for (const QString& t : tables)
        deleteOrThrow(t, QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE 調査設定ID IN (") + ids + QStringLiteral(")"), params, 0);
    // Collections carry the district and round keys themselves, so they are found directly and not
    // through the settings.
    if (group == kGroupInsects) {
        QString sql = QStringLiteral("SELECT * FROM T_昆虫調査採集") + kKeyWhere;
        SqlParams p = {Value(static_cast<int>(project)), Value(static_cast<int>(district))};
        if (round != -1) {
            sql += QStringLiteral(" AND 調査回 = ?");
            p.push_back(Value(static_cast<int>(round)));
        }
        deleteOrThrow(QStringLiteral("T_昆虫調査採集"), sql, p, -1);
    }
}

// The staff rows of the unit filed under the given round tables' numbers.
void deleteRoundStaff(const QStringList& roundTables, int32_t project, int32_t district, int32_t round)
{
    // T_調査担当者一覧 is shared between sheets, and テーブル番号 tells whose rows they are. A round table
    // missing from the registry stops the deletion, because without its number the staff rows
    // could not be told apart.
    for (const QString& table : roundTables) {
        TableRegistryRow reg;
        if (LookupTableRegistry(table, reg) != 1 || reg.テーブル番号 < 0)
            throw VbError(3021, QStringLiteral("テーブル名称マスタに") + table + QStringLiteral("がありません。"));
        QString sql = QStringLiteral("SELECT * FROM T_調査担当者一覧") + kKeyWhere + QStringLiteral(" AND テーブル番号 = ?");
        SqlParams p = {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(reg.テーブル番号))};
        if (round != -1) {
            sql += QStringLiteral(" AND 調査回 = ?");
            p.push_back(Value(static_cast<int>(round)));
        }
        deleteOrThrow(QStringLiteral("T_調査担当者一覧"), sql, p, -1);
    }
}

QStringList roundTablesOf(int group)
{
    // Both lines of the amphibian group keep their staff under separate table numbers, so a
    // district deletion has to go through both round tables.
    if (group == kGroupAmphibians) return {AmphibianRoundTable(group, 0), AmphibianRoundTable(group, 1)};
    return {AmphibianRoundTable(group, 0)};
}

}  // namespace

QString AmphibianDistrictTable(int group)
{
    return group == kGroupAmphibians ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区");
}

QString AmphibianRoundTable(int group, int line)
{
    // Insects have one round table, so the line is ignored for them. For the other group a line
    // other than 1 means the trap table.
    if (group == kGroupInsects) return QStringLiteral("T_昆虫調査回");
    return line == 1 ? QStringLiteral("T_両爬哺調査回F") : QStringLiteral("T_両爬哺調査回T");
}

QString AmphibianPeriodTable(int group)
{
    return group == kGroupAmphibians ? QStringLiteral("T_両爬哺時期設定") : QStringLiteral("T_昆虫時期設定");
}

QString CleanLandUseCell(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QStringLiteral("+")) return t;
    bool ok = false;
    t.toDouble(&ok);
    return ok ? t : QString();
}

bool LoadAmphibianDistrict(int group, int32_t project, int32_t district, bool dam, AmphibianDistrictRecord& rec, QString& sectionText)
{
    // The record is reset before the query, so a caller that gets false finds defaults and not the
    // values of an earlier district.
    rec = AmphibianDistrictRecord{};
    // A stored district reads its codes as stored; Null codes read 0.
    rec.セグメント区分コード = rec.汽水域の有無 = rec.河川形態コード = 0;
    sectionText.clear();
    const QString table = AmphibianDistrictTable(group);
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + kKeyWhere, false, kRsReadOnly,
                           {Value(static_cast<int>(project)), Value(static_cast<int>(district))}))
            return false;
        // A district without a stored row is an ordinary case: false comes back with no message,
        // unlike the error path below.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        // The lambda is instantiated once per member type, and each branch decides what Null turns
        // into. A Value member passes through WholeMeasure, so an unmeasured figure stays distinct
        // from 0.
        visitDistrictColumns(group, rec, [&](const QString& name, auto& member) {
            using T = std::decay_t<decltype(member)>;
            const Value v = rs->Fields(name).Value();
            if constexpr (std::is_same_v<T, QString>) {
                member = v.isNull() ? QString() : vb::CStr(v);
            } else if constexpr (std::is_same_v<T, Value>) {
                member = WholeMeasure(v);
            } else if constexpr (std::is_same_v<T, double>) {
                member = v.isNull() ? 0.0 : vb::CDbl(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                // Any non-zero number counts as ticked, which covers the -1 that
                // SaveAmphibianDistrict writes.
                member = !v.isNull() && vb::CLng(v) != 0;
            } else {
                if (v.isNull()) member = name == QStringLiteral("左右岸コード") ? -1 : 0;
                else member = static_cast<int32_t>(vb::CLng(v));
            }
        });
        // Folds a stored -1 or other non-zero number to 1, so the record holds just 0 or 1 here.
        rec.総合調査地区 = rec.総合調査地区 != 0 ? 1 : 0;
        CloseRecordset(rs);
        // In the river edition the section goes out as text. The stored code is copied first,
        // because the member is set to 0 before the lookup uses the code.
        if (!dam) {
            const int32_t code = rec.河川環境縦断区分;
            rec.河川環境縦断区分 = 0;
            const Value name = inputDb().Scalar(QStringLiteral("SELECT 環境区分 FROM T_区間設定 WHERE 業務コード = ? AND 区分コード = ?"),
                                                {Value(static_cast<int>(project)), Value(static_cast<int>(code))});
            sectionText = name.isNull() || name.isEmpty() ? QString() : vb::CStr(name);
        }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool SaveAmphibianDistrict(int group, int32_t project, int32_t district, const AmphibianDistrictRecord& rec)
{
    const QString table = AmphibianDistrictTable(group);
    QStringList cols;
    SqlParams values;
    // Names and values are pushed in the same visit, so cols[i] and values[i] belong together.
    // Filling both lists needs no database and is done before the transaction opens.
    visitDistrictColumns(group, rec, [&](const QString& name, const auto& member) {
        using T = std::decay_t<decltype(member)>;
        cols << name;
        if constexpr (std::is_same_v<T, QString>) values.push_back(TextOrNull(member));
        else if constexpr (std::is_same_v<T, Value>) values.push_back(WholeMeasure(member));
        else if constexpr (std::is_same_v<T, double>) values.push_back(Value(member));
        else if constexpr (std::is_same_v<T, bool>) values.push_back(Value(member ? -1 : 0));
        else values.push_back(Value(static_cast<int>(member)));
    });
    const SqlParams key = {Value(static_cast<int>(project)), Value(static_cast<int>(district))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        // A table that cannot be opened is a failed save, never a quiet success.
        WriteKeyedRow({table, {QStringLiteral("業務コード"), QStringLiteral("調査地区")}, key, cols, values});
        // The update stamp belongs to the save: if it fails, the throw skips the commit and the
        // row just written is not kept.
        if (!MarkTableUpdated(table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool DeleteAmphibianDistrict(int group, int32_t project, int32_t district)
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Line -1 and round -1 widen this step to both lines and the district's whole set of
        // rounds. It has to stay ahead of the cascade, which removes the settings it searches by.
        deleteUnderSettings(group, -1, project, district, -1);
        if (!DeleteSurveyUnitCascade(group, project, kLevelDistrict, district, -1, -1, 0))
            throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        deleteRoundStaff(roundTablesOf(group), project, district, -1);
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool DeleteAmphibianRound(int group, int line, int32_t project, int32_t district, int32_t round)
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The line narrows the amphibian results to the table of the round being deleted. For
        // insects it has no effect, so -1 is passed.
        deleteUnderSettings(group, group == kGroupAmphibians ? line : -1, project, district, round);
        if (!DeleteSurveyUnitCascade(group, project, kLevelRound, district, round, -1, group == kGroupAmphibians ? line : 0))
            throw VbError(3021, QStringLiteral("調査回を削除できませんでした。"));
        // Only this line's round table is named, so staff entered for the same round number on the
        // other line stay.
        deleteRoundStaff({AmphibianRoundTable(group, line)}, project, district, round);
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace fendle
