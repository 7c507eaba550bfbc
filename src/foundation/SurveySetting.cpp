/*
 * Finds, adds and removes the setting row of the survey unit held in SurveyContext. The first
 * digit of 分野コード picks the setting table, the key columns of the selection and the tables searched
 * for remaining users. FindOrCreateSurveySetting leaves the row's ID in SurveyContext, and
 * DeleteEmptySurveySetting later takes that ID from there, so a form that shares the context calls
 * SurveyUnitKeys::Enter before either. Both work inside one transaction and return true only after
 * its commit.
 */
#include "foundation/SurveySetting.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "platform/db/Recordset.h"

namespace fendle {

namespace {
QString surveySettingBracket(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }

// Only group 3 looks at the name. It is folded before the comparison, so a full-width spelling
// such as "Ｔ＿植物相調査設定" still selects the flora table, while an empty name gives the composition
// table.
QString settingTableByName(int group, const QString& name)
{
    // The plant forms name their setting table; any other name is the composition one.
    if (group == 3)
        return CanonicalTableText(name) == QStringLiteral("T_植物相調査設定") ? QStringLiteral("T_植物相調査設定")
                                                                              : QStringLiteral("T_植物組成調査設定");
    return SurveySettingTable(group);
}
}  // namespace

QString SurveySettingTable(int group, bool plantComposition)
{
    switch (group) {
    case 1: return QStringLiteral("T_魚類調査設定");
    case 2: return QStringLiteral("T_底生調査設定");
    case 3: return plantComposition ? QStringLiteral("T_植物組成調査設定") : QStringLiteral("T_植物相調査設定");
    case 4: return QStringLiteral("T_鳥類調査設定");
    case 5: return QStringLiteral("T_両爬哺調査設定");
    case 6: return QStringLiteral("T_昆虫調査設定");
    case 7: return QStringLiteral("T_プランクトン調査設定");
    // Digits 0, 8 and 9 have no setting table and get a null string.
    default: return QString();
    }
}

// DeleteEmptySurveySetting searches these tables and no others before it removes a row. A new
// table that stores 調査設定ID has to be listed here, or its settings would be deleted while still in
// use. Groups 1 and 2 compare the variant name exactly, and any other name, also an empty one,
// gives the plain tables.
QStringList SurveySettingUsers(int group, const QString& variantName)
{
    switch (group) {
    case 1:
        if (variantName == QStringLiteral("T_魚類調査結果_ダム湖"))
            return {QStringLiteral("T_魚類調査結果_ダム湖"), QStringLiteral("T_魚類調査方法_ダム湖")};
        return {QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査方法")};
    case 2:
        if (variantName == QStringLiteral("T_底生調査結果_ダム湖")) return {QStringLiteral("T_底生調査結果_ダム湖")};
        return {QStringLiteral("T_底生調査結果")};
    case 3:
        // Decided by the same rule as the setting table, so that the users searched and the table
        // deleted from belong to the same plant form.
        if (settingTableByName(3, variantName) == QStringLiteral("T_植物相調査設定")) return {QStringLiteral("T_植物相調査結果")};
        return {QStringLiteral("T_植物組成調査結果")};
    case 4: return {QStringLiteral("T_鳥類調査結果")};
    case 5: return {QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("T_両爬哺調査結果F"), QStringLiteral("T_両爬哺調査種類T")};
    case 6: return {QStringLiteral("T_昆虫調査結果")};
    case 7: return {QStringLiteral("T_プランクトン調査結果")};
    default: return {};
    }
}

bool FindOrCreateSurveySetting(const QString& settingTable)
{
    const int group = GroupDigit(SurveyContext.分野コード);
    // Declared outside the try block so that the catch can close it.
    RecordsetPtr rs;
    try {
        const QString table = CheckedInputTable(settingTableByName(group, settingTable));
        if (table.isEmpty()) return false;
        const SurveyContextRecord& c = SurveyContext;
        QString where = QStringLiteral("業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
        SqlParams params = {Value(static_cast<int>(c.業務コード)), Value(static_cast<int>(c.調査地区)), Value(static_cast<int>(c.調査回))};
        const int kind = c.底生調査区分コード;
        // Groups 3 and 5 add no key of their own: project, district and round alone identify their
        // row.
        if (group == 1 || group == 2 || group == 4) {
            where += QStringLiteral(" AND 箇所番号 = ?");
            params.push_back(Value(static_cast<int>(c.箇所番号)));
        }
        if (group == 2) {
            // The kind itself is not part of the selection: kinds 2 and 3 of
            // one quadrat share their setting.
            if (kind == 1) {
                where += QStringLiteral(" AND 水域環境区分コード = ?");
                params.push_back(Value(static_cast<int>(c.水域環境区分コード())));
            } else if (kind == 2 || kind == 3) {
                where += QStringLiteral(" AND コドラート番号 = ?");
                params.push_back(Value(static_cast<int>(c.コドラート番号)));
            }
        }
        if (group == 6 || group == 7) {
            where += QStringLiteral(" AND 採集番号 = ?");
            params.push_back(Value(static_cast<int>(c.採集番号())));
        }
        // The values are bound to the question marks by position, so each condition added above
        // appends its parameter in the same step. A group 2 unit of kind 1 binds five: project,
        // district, round, spot and water-area class. Should several rows match, the order makes
        // the lowest ID win each time.
        const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY 調査設定ID").arg(surveySettingBracket(table), where);

        WorkspaceTransaction sp;

        sp.require();
        if (!OpenRecordset(table, rs, sql, true, kRsDefault, params)) return false;
        bool added = false;
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(c.業務コード));
            rs->Fields(QStringLiteral("調査地区")) = Value(static_cast<int>(c.調査地区));
            rs->Fields(QStringLiteral("調査回")) = Value(static_cast<int>(c.調査回));
            // The columns filled here have to cover every condition of the selection above;
            // otherwise the second read would not find the new row and the call would end with the
            // error message.
            if (group == 1 || group == 2 || group == 4) rs->Fields(QStringLiteral("箇所番号")) = Value(static_cast<int>(c.箇所番号));
            if (group == 2) {
                // The kind is written only when the row is added. If kind 2 created the row for
                // quadrat 4, a later call with kind 3 and quadrat 4 finds that row and leaves its
                // kind at 2.
                rs->Fields(QStringLiteral("底生調査区分コード")) = Value(kind);
                if (kind == 1) {
                    rs->Fields(QStringLiteral("水域環境区分コード")) = Value(static_cast<int>(c.水域環境区分コード()));
                    rs->Fields(QStringLiteral("コドラート番号")) = Value(0);
                } else if (kind == 2 || kind == 3) {
                    rs->Fields(QStringLiteral("水域環境区分コード")) = Value(0);
                    rs->Fields(QStringLiteral("コドラート番号")) = Value(static_cast<int>(c.コドラート番号));
                }
            }
            if (group == 6 || group == 7) rs->Fields(QStringLiteral("採集番号")) = Value(static_cast<int>(c.採集番号()));
            rs->Update();
            added = true;
        }
        CloseRecordset(rs);
        // The same selection is run again, for a found row as for a new one, and the ID is taken
        // from the row as stored.
        if (!OpenRecordset(table, rs, sql, true, kRsReadOnly, params)) return false;
        if (rs->Eof()) {
            CloseRecordset(rs);
            ShowErrorMessage(QStringLiteral("調査設定の登録に失敗しました。"));
            return false;
        }
        const int32_t id = rs->Fields(QStringLiteral("調査設定ID")).Lng();
        CloseRecordset(rs);
        // A row that was merely found changes nothing, so the table is stamped only after an
        // addition. The stamp comes before the commit, so a failed stamp returns with the new row
        // uncommitted.
        if (added && !MarkTableUpdated(table, -1)) return false;
        sp.commit();
        // Set last, after the commit, so that every failure path leaves the previous ID in place.
        SurveyContext.調査設定ID = id;
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
}

// 業務コード and 分野コード are not touched and stay as the context has them. With keysOnly the context
// keeps whatever setting ID it had until FindOrCreateSurveySetting replaces it.
void SurveyUnitKeys::Enter(bool keysOnly) const
{
    SurveyContext.調査地区 = 調査地区;
    SurveyContext.調査回 = 調査回;
    SurveyContext.箇所番号 = 箇所番号;
    SurveyContext.底生調査区分コード = 底生調査区分コード;
    SurveyContext.コドラート番号 = コドラート番号;
    if (!keysOnly) SurveyContext.調査設定ID = 調査設定ID;
}

bool DeleteEmptySurveySetting(const QString& tableName)
{
    const int group = GroupDigit(SurveyContext.分野コード);
    const int32_t id = SurveyContext.調査設定ID;
    RecordsetPtr rs;
    try {
        const QString setting = CheckedInputTable(settingTableByName(group, tableName));
        WorkspaceTransaction sp;
        sp.require();
        for (const QString& user : SurveySettingUsers(group, tableName)) {
            const QString table = CheckedInputTable(user);
            if (!OpenRecordset(table, rs, QStringLiteral("SELECT 調査設定ID FROM %1 WHERE 調査設定ID = ?").arg(surveySettingBracket(table)), true,
                               kRsDenyReadWrite, {Value(static_cast<int>(id))})) {
                // Unknown whether the setting is still used: keep it.
                ShowErrorMessage(table + QStringLiteral("を確認できないため、調査設定を残しました。"), vbExclamation);
                return false;
            }
            const bool used = !rs->Eof();
            CloseRecordset(rs);
            if (used) {
                // The first user found settles it: the row stays and the result is still true.
                // True therefore means that the check went through, not that a row was deleted.
                sp.commit();
                return true;
            }
        }
        if (!OpenRecordset(setting, rs, QStringLiteral("SELECT * FROM %1 WHERE 調査設定ID = ?").arg(surveySettingBracket(setting)), true,
                           kRsDenyReadWrite, {Value(static_cast<int>(id))}))
            return false;
        if (!rs->Eof()) rs->MoveFirst();
        while (!rs->Eof()) {
            rs->Delete();
            rs->MoveNext();
        }
        CloseRecordset(rs);
        // Reached also when no row had the ID; the table is then stamped all the same and the
        // result is true.
        if (!MarkTableUpdated(setting, -1)) return false;
        sp.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
}

}  // namespace fendle
