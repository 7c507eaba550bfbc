/*
 * Reads, writes and deletes the rows of T_鳥類調査回 for the round forms, river and dam editions using
 * different columns of the same table. Each save and the delete run in one WorkspaceTransaction: a
 * failed step throws VbError, the commit is skipped, the error is shown and the caller gets false.
 * The loads reset the record first and turn Null into the record's own "none" values; the saves
 * turn those back into Null. Column names and values travel as two parallel lists, so their order
 * has to agree.
 */
#include "entry/birds/BirdRounds.h"

#include "entry/birds/BirdStorage.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QStringList>

namespace fendle {

using vb::CLng;

namespace {

const QString kTable = QStringLiteral("T_鳥類調査回");

Value textOrNull(const QString& s) { return BirdTextOrNull(s); }
// The key values in the functions below follow this order: project, district, round.
// DeleteBirdRound() also binds them by position to its WHERE texts.
const QStringList kKey = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回")};
// Codes at or below the given limit become Null. Weather uses -1, so code 0 is stored as 0; season
// uses kBirdNoSeason (0), so both 0 and -1 become Null and 1 is stored.
Value birdRoundsCodeOrNull(int32_t code, int32_t none) { return code <= none ? Value() : Value(static_cast<int>(code)); }

// A stored season: none (-1) for Null and for a code that means no season.
int32_t storedSeason(const Value& v)
{
    // Null and empty values are caught before CLng() sees them. A stored 3 comes back as 3, a
    // stored 0 falls under the limit below and becomes -1.
    const int32_t code = v.isNull() || v.isEmpty() ? -1 : static_cast<int32_t>(CLng(v));
    return code <= kBirdNoSeason ? -1 : code;
}

// The columns rewritten at each river save, in the order of birdRoundsDataValues(). GISリンクキー is
// left out because it is written when the row is added.
QStringList birdRoundsDataColumns()
{
    QStringList c = {QStringLiteral("天候コード"), QStringLiteral("天候その他"), QStringLiteral("季節コード"), QStringLiteral("調査年月日1"),
                     QStringLiteral("調査年月日2"), QStringLiteral("調査時刻1"),  QStringLiteral("調査時刻2"),  QStringLiteral("特記事項"),
                     QStringLiteral("変更理由"),   QStringLiteral("風力"),       QStringLiteral("干潟の広さ")};
    for (int i = 1; i <= kBirdRiverMarks; ++i) c << BirdRiverMarkColumn(i);
    return c;
}

// One value for each entry of birdRoundsDataColumns(), in the same order. Eleven single fields
// come first, so index 11 in both lists is the first mark. A field added to one list must be added
// at the same place in the other.
SqlParams birdRoundsDataValues(const BirdRoundRecord& r)
{
    SqlParams v = {birdRoundsCodeOrNull(r.天候コード, -1), textOrNull(r.天候その他), birdRoundsCodeOrNull(r.季節コード, kBirdNoSeason),
                   textOrNull(r.調査年月日1),   textOrNull(r.調査年月日2), textOrNull(r.調査時刻1),
                   textOrNull(r.調査時刻2),     textOrNull(r.特記事項),   textOrNull(r.変更理由),
                   WholeMeasure(r.風力), textOrNull(r.干潟の広さ)};
    for (const QString& m : r.調査箇所) v.push_back(textOrNull(CleanBirdMark(m)));
    return v;
}

}  // namespace

// The reset comes first so that a round without a row gives an empty record and not the data of
// the round read before.
bool LoadBirdRound(int32_t project, int32_t district, int32_t round, BirdRoundRecord& record)
{
    record = BirdRoundRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"), false,
                           kRsReadOnly, {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(round))}))
            return false;
        if (rs->Eof()) return false;
        auto text = [&](const QString& name) { return rs->Fields(name).StrOr(); };
        // Takes the value to use for Null, so that "none" stays distinct from a stored code 0.
        auto num = [&](const QString& name, int32_t nullAs) {
            const Value v = rs->Fields(name).Value();
            return v.isNull() ? nullAs : static_cast<int32_t>(CLng(v));
        };
        record.天候コード = num(QStringLiteral("天候コード"), -1);
        record.天候その他 = text(QStringLiteral("天候その他"));
        record.季節コード = storedSeason(rs->Fields(QStringLiteral("季節コード")).Value());
        record.調査年月日1 = text(QStringLiteral("調査年月日1"));
        record.調査年月日2 = text(QStringLiteral("調査年月日2"));
        record.調査時刻1 = text(QStringLiteral("調査時刻1"));
        record.調査時刻2 = text(QStringLiteral("調査時刻2"));
        record.特記事項 = text(QStringLiteral("特記事項"));
        record.変更理由 = text(QStringLiteral("変更理由"));
        record.風力 = WholeMeasure(rs->Fields(QStringLiteral("風力")).Value());
        record.干潟の広さ = text(QStringLiteral("干潟の広さ"));
        record.GISリンクキー = text(QStringLiteral("GISリンクキー"));
        // Mark columns are numbered from 1 and the array from 0: column 1 goes to element 0.
        for (int i = 1; i <= kBirdRiverMarks; ++i) record.調査箇所[static_cast<size_t>(i - 1)] = text(BirdRiverMarkColumn(i));
        CloseRecordset(rs);
        int32_t tableNo = -1;
        // A missing registry number leaves the staff empty and the round still counts as loaded.
        // SaveBirdRound() is stricter and refuses to write without it.
        if (LookupStaffTableNumber(kTable, tableNo)) record.staff = ReadStaff(StaffKey::Unit(project, district, round, 0, tableNo));
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// The new key is held in newKey and copied to the record after the commit, so a save that is
// rolled back does not leave the form showing a key the table lacks.
bool SaveBirdRound(int32_t project, int32_t district, int32_t round, BirdRoundRecord& record)
{
    const SqlParams key = {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(round))};
    QString newKey;
    try {
        WorkspaceTransaction tx;
        tx.require();
        int32_t tableNo = -1;
        // Without the table number the staff could not be tied to this table, so the save is given
        // up before the first write.
        if (!LookupStaffTableNumber(kTable, tableNo))
            throw VbError(3021, QStringLiteral("テーブル名称マスタに T_鳥類調査回 がありません。"));
        // The key follows the district's census method; a district without one gives none.
        if (!BirdRowExists(kTable, kKey, key) &&
            !NewGisLinkKey(kTable, newKey, -1, project, static_cast<int>(district), static_cast<int>(round), -1, -1, -1, -1, QString()))
            newKey.clear();
        // For an existing row newKey is empty and its value here is Null; that does no harm
        // because the last two lists apply to an added row alone.
        WriteBirdRow(kTable, kKey, key, birdRoundsDataColumns(), birdRoundsDataValues(record), {QStringLiteral("GISリンクキー")}, {textOrNull(newKey)});
        WriteStaff(StaffKey::Unit(project, district, round, 0, tableNo), record.staff);
        // A refused stamp is turned into an exception so that the row and staff written above are
        // undone with it.
        if (!MarkTableUpdated(kTable, -1) || !MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // Empty for an existing round, whose key in the record then stays as the caller passed it.
    if (!newKey.isEmpty()) record.GISリンクキー = newKey;
    return true;
}

// Same table and key as the river round, but reads the season and the dam mark columns. No staff
// is read.
bool LoadBirdDamRound(int32_t project, int32_t district, int32_t round, BirdDamRoundRecord& record)
{
    record = BirdDamRoundRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"), false,
                           kRsReadOnly, {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(round))}))
            return false;
        if (rs->Eof()) return false;
        record.季節コード = storedSeason(rs->Fields(QStringLiteral("季節コード")).Value());
        for (int i = 1; i <= kBirdDamMarks; ++i) record.調査環境[static_cast<size_t>(i - 1)] = rs->Fields(BirdDamMarkColumn(i)).StrOr();
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool SaveBirdDamRound(int32_t project, int32_t district, int32_t round, const BirdDamRoundRecord& record)
{
    const SqlParams key = {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(round))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        QStringList cols = {QStringLiteral("季節コード")};
        // Starts in step with cols; the loop adds one entry to both for each mark, keeping name
        // and value at the same index.
        SqlParams values = {birdRoundsCodeOrNull(record.季節コード, kBirdNoSeason)};
        for (int i = 1; i <= kBirdDamMarks; ++i) {
            cols << BirdDamMarkColumn(i);
            values.push_back(textOrNull(CleanBirdMark(record.調査環境[static_cast<size_t>(i - 1)])));
        }
        WriteBirdRow(kTable, kKey, key, cols, values);
        if (!MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool DeleteBirdRound(int32_t project, int32_t district, int32_t round, bool dam)
{
    const SqlParams key = {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(round))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Results first, so that none is left without its setting when the
        // descent stops early (a round or spot never stored).
        DeleteBirdRows(QStringLiteral("T_鳥類調査結果"),
             QStringLiteral("調査設定ID IN (SELECT 調査設定ID FROM T_鳥類調査設定 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?)"), key, 0);
        // A refusal throws, which also takes back the results deleted just above.
        if (!DeleteSurveyUnitCascade(kBunyaBird, project, kLevelRound, static_cast<int>(district), static_cast<int>(round), -1, 0))
            throw VbError(3021, QStringLiteral("調査回を削除できませんでした。"));
        TableRegistryRow sheet;
        // Staff rows carry the number of the table they belong to. In the dam edition they hang on
        // the spots, in the river edition on the round, so the number is looked up for a different
        // table.
        const QString owning = dam ? QStringLiteral("T_鳥類調査箇所") : kTable;
        if (LookupTableRegistry(owning, sheet) != 1) throw VbError(3021, QStringLiteral("テーブル名称マスタに ") + owning + QStringLiteral(" がありません。"));
        // There is no condition on the spot, so in the dam edition this removes the staff of all
        // spots of the round at once.
        DeleteBirdRows(QStringLiteral("T_調査担当者一覧"), QStringLiteral("業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND テーブル番号 = ?"),
             {key[0], key[1], key[2], Value(static_cast<int>(sheet.テーブル番号))}, -1);
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the round is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace fendle
