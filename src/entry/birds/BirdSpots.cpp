/*
 * Loads, saves and deletes one bird survey spot with its staff, found by the four numbers project,
 * district, round and spot. Save and delete do their writes inside one WorkspaceTransaction and
 * commit last, so a VbError thrown on the way skips the commit. Each of the three functions
 * catches VbError itself, shows it and returns false. Staff rows sit in a separate table under a
 * registry number, which has to be looked up before they can be read, written or deleted.
 */
#include "entry/birds/BirdSpots.h"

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

const QString kBirdSpotsTable = QStringLiteral("T_鳥類調査箇所");

Value birdSpotsTextOrNull(const QString& s) { return BirdTextOrNull(s); }
// Same order as keyOf and kKeyCondition: the placeholders are filled by position, so a change to
// one of the three must be made in all.
const QStringList kBirdSpotsKey = {QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号")};
// A negative code means nothing chosen and is stored as Null, while 0 is stored as a real code.
// LoadBirdSpot turns Null back into -1, so the value survives a save and a load.
Value birdSpotsCodeOrNull(int32_t code) { return code < 0 ? Value() : Value(static_cast<int>(code)); }

SqlParams keyOf(int32_t project, int32_t district, int32_t round, int32_t spot)
{
    return {Value(static_cast<int>(project)), Value(static_cast<int>(district)), Value(static_cast<int>(round)), Value(static_cast<int>(spot))};
}

// Kept apart from the WHERE so that DeleteBirdSpot can append a further condition to it for the
// staff table.
const QString kKeyCondition = QStringLiteral("業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?");
const QString kKeyWhere = QStringLiteral(" WHERE ") + kKeyCondition;

}  // namespace

bool LoadBirdSpot(int32_t project, int32_t district, int32_t round, int32_t spot, BirdSpotRecord& record)
{
    // Clears whatever the caller's record held, so when no row is found it comes back with
    // defaults and not with the previous spot's values.
    record = BirdSpotRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kBirdSpotsTable, rs, QStringLiteral("SELECT * FROM T_鳥類調査箇所") + kKeyWhere, false, kRsReadOnly,
                           keyOf(project, district, round, spot)))
            return false;
        if (rs->Eof()) return false;
        auto text = [&](const QString& name) { return rs->Fields(name).StrOr(); };
        auto num = [&](const QString& name) { return static_cast<int32_t>(rs->Fields(name).LngOr(-1)); };
        record.方法コード = num(QStringLiteral("方法コード"));
        // Any non-zero value counts as yes, so the -1 written by SaveBirdSpot is read back as 1.
        record.夜間調査 = rs->Fields(QStringLiteral("夜間調査")).LngOr(0) != 0 ? 1 : 0;
        record.ダム湖面位置コード = num(QStringLiteral("ダム湖面位置コード"));
        record.天候コード = num(QStringLiteral("天候コード"));
        record.天候その他 = text(QStringLiteral("天候その他"));
        record.調査年月日1 = text(QStringLiteral("調査年月日1"));
        record.調査年月日2 = text(QStringLiteral("調査年月日2"));
        record.調査時刻1 = text(QStringLiteral("調査時刻1"));
        record.調査時刻2 = text(QStringLiteral("調査時刻2"));
        record.特記事項 = text(QStringLiteral("特記事項"));
        record.気温 = StoredMeasure(rs->Fields(QStringLiteral("気温")).Value());
        record.風の状況コード = num(QStringLiteral("風の状況コード"));
        record.風の状況その他 = text(QStringLiteral("風の状況その他"));
        record.GISリンクキー = text(QStringLiteral("GISリンクキー"));
        CloseRecordset(rs);
        int32_t tableNo = -1;
        // Without a registry number the staff list stays empty and the load still succeeds;
        // SaveBirdSpot, in contrast, refuses to write without it.
        if (LookupStaffTableNumber(kBirdSpotsTable, tableNo)) record.staff = ReadStaff(StaffKey::Unit(project, district, round, spot, tableNo));
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool SaveBirdSpot(int32_t project, int32_t district, int32_t round, int32_t spot, BirdSpotRecord& record)
{
    const SqlParams key = keyOf(project, district, round, spot);
    // Declared outside the try block because it is handed to the record only after the commit. It
    // stays empty when the row already exists.
    QString newKey;
    try {
        WorkspaceTransaction tx;
        tx.require();
        int32_t tableNo = -1;
        if (!LookupStaffTableNumber(kBirdSpotsTable, tableNo)) throw VbError(3021, QStringLiteral("テーブル名称マスタに T_鳥類調査箇所 がありません。"));
        // Pairs with values by position: a column added here needs its value at the same place
        // below.
        const QStringList cols = {QStringLiteral("方法コード"),   QStringLiteral("夜間調査"),   QStringLiteral("ダム湖面位置コード"),
                                  QStringLiteral("天候コード"),   QStringLiteral("天候その他"), QStringLiteral("調査年月日1"),
                                  QStringLiteral("調査年月日2"),  QStringLiteral("調査時刻1"),  QStringLiteral("調査時刻2"),
                                  QStringLiteral("特記事項"),     QStringLiteral("気温"),       QStringLiteral("風の状況コード"),
                                  QStringLiteral("風の状況その他")};
        // An unset lake position is written as -1, whereas unset weather and wind codes become
        // Null. Both forms load as -1.
        const SqlParams values = {Value(static_cast<int>(record.方法コード)),
                                  Value(record.夜間調査 != 0 ? -1 : 0),  // YESNO: true is -1
                                  Value(static_cast<int>(record.ダム湖面位置コード < 0 ? -1 : record.ダム湖面位置コード)),
                                  birdSpotsCodeOrNull(record.天候コード),
                                  birdSpotsTextOrNull(record.天候その他),
                                  birdSpotsTextOrNull(record.調査年月日1),
                                  birdSpotsTextOrNull(record.調査年月日2),
                                  birdSpotsTextOrNull(record.調査時刻1),
                                  birdSpotsTextOrNull(record.調査時刻2),
                                  birdSpotsTextOrNull(record.特記事項),
                                  StoredMeasure(record.気温),
                                  birdSpotsCodeOrNull(record.風の状況コード),
                                  birdSpotsTextOrNull(record.風の状況その他)};
        // The existence test comes first and short-circuits, so a link key is made only for a spot
        // that has no row yet. The key is built from the method code as well as the spot's
        // numbers, so a later change of method does not alter a key already stored.
        if (!BirdRowExists(kBirdSpotsTable, kBirdSpotsKey, key) &&
            !NewGisLinkKey(kBirdSpotsTable, newKey, record.方法コード, project, static_cast<int>(district), static_cast<int>(round), static_cast<int>(spot),
                           -1, -1, -1, QString()))
            throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
        // The link key goes in the added columns, which WriteBirdRow uses only when inserting. On
        // an update the empty newKey is therefore ignored and cannot overwrite the stored key with
        // Null.
        WriteBirdRow(kBirdSpotsTable, kBirdSpotsKey, key, cols, values, {QStringLiteral("GISリンクキー")}, {birdSpotsTextOrNull(newKey)});
        WriteStaff(StaffKey::Unit(project, district, round, spot, tableNo), record.staff);
        if (!MarkTableUpdated(kBirdSpotsTable, -1) || !MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // Reached only after the commit, so a failed save leaves the record's key as it was. After an
    // update the record keeps the key it came with.
    if (!newKey.isEmpty()) record.GISリンクキー = newKey;
    return true;
}

bool DeleteBirdSpot(int32_t project, int32_t district, int32_t round, int32_t spot)
{
    const SqlParams key = keyOf(project, district, round, spot);
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Must run before the cascade: the results are found through their settings, and once
        // those rows are gone the subquery would match nothing. The four key values fill the
        // placeholders inside the subquery.
        DeleteBirdRows(QStringLiteral("T_鳥類調査結果"),
                       QStringLiteral("調査設定ID IN (SELECT 調査設定ID FROM T_鳥類調査設定") + kKeyWhere + QStringLiteral(")"), key, 0);
        if (!DeleteSurveyUnitCascade(kBunyaBird, project, kLevelSpot, static_cast<int>(district), static_cast<int>(round), static_cast<int>(spot), 0))
            throw VbError(3021, QStringLiteral("調査箇所を削除できませんでした。"));
        int32_t tableNo = -1;
        if (!LookupStaffTableNumber(kBirdSpotsTable, tableNo)) throw VbError(3021, QStringLiteral("テーブル名称マスタに T_鳥類調査箇所 がありません。"));
        // The table number is appended last because its placeholder follows the four of
        // kKeyCondition. It limits the delete to staff filed under this table, leaving rows that
        // carry the same four numbers under another table number.
        SqlParams staff = key;
        staff.push_back(Value(static_cast<int>(tableNo)));
        DeleteBirdRows(QStringLiteral("T_調査担当者一覧"), kKeyCondition + QStringLiteral(" AND テーブル番号 = ?"), staff, -1);
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace fendle
