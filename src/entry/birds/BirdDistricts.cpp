/*
 * Moves one bird survey district between a BirdDistrictRecord and its row in T_鳥類調査地区, and deletes
 * a district with its dependent rows. A save pairs two lists by position, dataColumns for the
 * names and dataValues for the values, while a load reads the fields by name. Both take the
 * numbered and usage columns from the same naming functions, so the two directions stay in step.
 * Errors travel as VbError to the public function's own handler, which shows them and returns
 * false. Save and delete each run in one transaction that is committed as the last step.
 */
#include "entry/birds/BirdDistricts.h"

#include "entry/birds/BirdStorage.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"

#include <QRegularExpression>
#include <QStringList>

namespace fendle {

using vb::CDbl;
using vb::CLng;

namespace {

// The SELECT in LoadBirdDistrict spells this table name out again, so a rename has to be made in
// both places.
const QString kBirdDistrictsTable = QStringLiteral("T_鳥類調査地区");

// Dereferenced without a test: AppDb.InputDb must be set before a load reaches the section lookup.
Database& inputDb() { return *AppDb.InputDb; }

Value birdDistrictsTextOrNull(const QString& s) { return BirdTextOrNull(s); }

// The non-key columns in the order a save writes them.
QStringList dataColumns()
{
    // Position is the only link to dataValues: 11 columns here, 6 usage flags, 2 texts, 21 river
    // marks, 7 more columns and 18 dam marks, 65 in all. A column added, moved or removed here
    // needs the same change there, or later values land in the wrong columns.
    QStringList c = {QStringLiteral("区分"),       QStringLiteral("河川コード"),   QStringLiteral("河川環境縦断区分"),
                     QStringLiteral("地区番号"),   QStringLiteral("地区名"),       QStringLiteral("総合調査地区"),
                     QStringLiteral("距離1"),      QStringLiteral("距離2"),        QStringLiteral("左右岸コード"),
                     QStringLiteral("位置その他"), QStringLiteral("横断方向位置")};
    for (const QString& u : BirdUsageColumns()) c << u;
    c << QStringLiteral("利用形態その他") << QStringLiteral("主な種類");
    for (int i = 1; i <= kBirdRiverMarks; ++i) c << BirdRiverMarkColumn(i);
    c << QStringLiteral("方法コード") << QStringLiteral("備考") << QStringLiteral("前回対応") << QStringLiteral("全体対応")
      << QStringLiteral("選定根拠") << QStringLiteral("特徴") << QStringLiteral("干潟の広さ");
    for (int i = 1; i <= kBirdDamMarks; ++i) c << BirdDamMarkColumn(i);
    return c;
}

// Codes and distances go out as plain numbers. A NULL that LoadBirdDistrict read as -1 or 0 is
// therefore written back as that number, not as NULL. Both sets of marks are written whatever the
// edition, since the function is not told which one is running.
SqlParams dataValues(const BirdDistrictRecord& r)
{
    SqlParams v = {Value(static_cast<int>(r.区分)),       Value(static_cast<int>(r.河川コード)), Value(static_cast<int>(r.河川環境縦断区分)),
                   birdDistrictsTextOrNull(r.地区番号),                birdDistrictsTextOrNull(r.地区名),                 Value(r.総合調査地区 != 0 ? 1 : 0),
                   Value(r.距離1),                        Value(r.距離2),                       Value(static_cast<int>(r.左右岸コード)),
                   birdDistrictsTextOrNull(r.位置その他),              birdDistrictsTextOrNull(r.横断方向位置)};
    for (int f : r.利用形態) v.push_back(Value(f != 0 ? 1 : 0));
    v.push_back(birdDistrictsTextOrNull(r.利用形態その他));
    v.push_back(birdDistrictsTextOrNull(r.主な種類));
    // Marks are cleaned here and not at load, so a stored mark outside the rule is loaded as it
    // stands and gives way to empty at the next save.
    for (const QString& m : r.調査箇所) v.push_back(birdDistrictsTextOrNull(CleanBirdMark(m)));
    v.push_back(Value(static_cast<int>(r.方法コード)));
    for (const QString* t : {&r.備考, &r.前回対応, &r.全体対応, &r.選定根拠, &r.特徴, &r.干潟の広さ}) v.push_back(birdDistrictsTextOrNull(*t));
    for (const QString& m : r.調査環境) v.push_back(birdDistrictsTextOrNull(CleanBirdMark(m)));
    return v;
}

}  // namespace

// The order is part of the contract: index i here names the column of 利用形態[i] for both load and
// save. Reordering the names alone would move stored flags to other usages.
const std::array<QString, 6>& BirdUsageColumns()
{
    static const std::array<QString, 6> names = {QStringLiteral("集団繁殖地"), QStringLiteral("集団ねぐら"), QStringLiteral("集団越冬地"),
                                                 QStringLiteral("集団中継地"), QStringLiteral("集団採餌場"), QStringLiteral("その他")};
    return names;
}

// The class number is padded to two digits after a fixed 1: class 7 gives 調査箇所107 and class 21
// gives 調査箇所121.
QString BirdRiverMarkColumn(int classNo) { return QStringLiteral("調査箇所1%1").arg(classNo, 2, 10, QLatin1Char('0')); }

QString BirdDamMarkColumn(int classNo) { return QStringLiteral("調査環境%1").arg(classNo); }

// Narrowing and trimming come before the test, so "１２" with a blank after it gives "12". Signs and
// decimals fail the pattern: "-3" and "1.5" both give empty. Digits stay text, so "007" keeps its
// zeros.
QString CleanBirdMark(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    // Full-width digits and "＋" are the same marks typed with the input method on.
    const QString t = cp932::toNarrow(text).trimmed();
    if (t == QStringLiteral("+") || number.match(t).hasMatch()) return t;
    return QString();
}

bool LoadBirdDistrict(int32_t project, int32_t district, bool dam, BirdDistrictRecord& record)
{
    // Reset first, so nothing of a previously shown district survives when no row is found. A
    // failure further down can leave the record partly filled; use it only after true.
    record = BirdDistrictRecord{};
    try {
        RecordsetPtr rs;
        if (!OpenRecordset(kBirdDistrictsTable, rs, QStringLiteral("SELECT * FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"), false, kRsReadOnly,
                           {Value(static_cast<int>(project)), Value(static_cast<int>(district))}))
            return false;
        if (rs->Eof()) return false;
        auto value = [&](const QString& name) { return rs->Fields(name).Value(); };
        auto text = [&](const QString& name) { return rs->Fields(name).StrOr(); };
        // nullAs lets a code column tell "none recorded" (-1) from a stored 0, while other numbers
        // fall back to 0.
        auto num = [&](const QString& name, int32_t nullAs) {
            const Value v = value(name);
            return v.isNull() ? nullAs : static_cast<int32_t>(CLng(v));
        };
        // Any nonzero number counts as set, so a stored -1 becomes 1.
        auto flag = [&](const QString& name) { return num(name, 0) != 0 ? 1 : 0; };
        auto dbl = [&](const QString& name) {
            const Value v = value(name);
            return v.isNull() ? 0.0 : CDbl(v);
        };
        record.区分 = num(QStringLiteral("区分"), -1);
        record.河川コード = num(QStringLiteral("河川コード"), 0);
        record.地区番号 = text(QStringLiteral("地区番号"));
        record.地区名 = text(QStringLiteral("地区名"));
        record.総合調査地区 = flag(QStringLiteral("総合調査地区"));
        record.距離1 = dbl(QStringLiteral("距離1"));
        record.距離2 = dbl(QStringLiteral("距離2"));
        record.左右岸コード = num(QStringLiteral("左右岸コード"), -1);
        record.位置その他 = text(QStringLiteral("位置その他"));
        record.横断方向位置 = text(QStringLiteral("横断方向位置"));
        for (size_t i = 0; i < record.利用形態.size(); ++i) record.利用形態[i] = flag(BirdUsageColumns()[i]);
        record.利用形態その他 = text(QStringLiteral("利用形態その他"));
        record.主な種類 = text(QStringLiteral("主な種類"));
        record.備考 = text(QStringLiteral("備考"));
        record.前回対応 = text(QStringLiteral("前回対応"));
        record.全体対応 = text(QStringLiteral("全体対応"));
        record.選定根拠 = text(QStringLiteral("選定根拠"));
        record.特徴 = text(QStringLiteral("特徴"));
        record.干潟の広さ = text(QStringLiteral("干潟の広さ"));
        for (int i = 1; i <= kBirdRiverMarks; ++i) record.調査箇所[static_cast<size_t>(i - 1)] = text(BirdRiverMarkColumn(i));
        for (int i = 1; i <= kBirdDamMarks; ++i) record.調査環境[static_cast<size_t>(i - 1)] = text(BirdDamMarkColumn(i));
        record.方法コード = num(QStringLiteral("方法コード"), -1);
        // Taken out before the recordset is closed, because the helpers above read through rs and
        // cannot be used after that.
        const Value section = value(QStringLiteral("河川環境縦断区分"));
        CloseRecordset(rs);
        if (dam) {
            // The lake area is required in the dam edition.
            if (section.isNull()) throw VbError(94, QStringLiteral("ダム湖環境エリア区分が記録されていません。"));
            record.河川環境縦断区分 = static_cast<int32_t>(CLng(section));
            return true;
        }
        // River edition: the section's name; the code is taken again from the section chosen.
        if (!section.isNull()) {
            const Value name = inputDb().Scalar(QStringLiteral("SELECT 環境区分 FROM T_区間設定 WHERE 業務コード = ? AND 区分コード = ?"),
                                                {Value(static_cast<int>(project)), Value(static_cast<int>(CLng(section)))});
            if (!name.isNull()) record.区間名 = vb::CStr(name);
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool SaveBirdDistrict(int32_t project, int32_t district, const BirdDistrictRecord& record)
{
    const SqlParams key = {Value(static_cast<int>(project)), Value(static_cast<int>(district))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        WriteBirdRow(kBirdDistrictsTable, {QStringLiteral("業務コード"), QStringLiteral("調査地区")}, key, dataColumns(), dataValues(record));
        // Stamped inside the transaction and before the commit, so a failed stamp also undoes the
        // row just written.
        if (!MarkTableUpdated(kBirdDistrictsTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool DeleteBirdDistrict(int32_t project, int32_t district)
{
    const SqlParams key = {Value(static_cast<int>(project)), Value(static_cast<int>(district))};
    try {
        WorkspaceTransaction tx;
        // The result rows are found through T_鳥類調査設定. They must go while the settings still exist:
        // after the cascade the subquery would match nothing and the results would stay behind.
        tx.require();
        // Results of the district's settings first, so that none is left
        // without its setting when the district has no rounds or spots.
        DeleteBirdRows(QStringLiteral("T_鳥類調査結果"),
             QStringLiteral("調査設定ID IN (SELECT 調査設定ID FROM T_鳥類調査設定 WHERE 業務コード = ? AND 調査地区 = ?)"), key, 0);
        if (!DeleteSurveyUnitCascade(kBunyaBird, project, kLevelDistrict, static_cast<int>(district), -1, -1, 0))
            throw VbError(3021, QStringLiteral("調査地区を削除できませんでした。"));
        // Staff of the district's own round and spot sheets only.
        TableRegistryRow rounds, spots;
        // Both table numbers are needed to limit the staff delete below, so unless each lookup
        // gives exactly 1 the whole delete is abandoned, including the rows already removed above.
        if (LookupTableRegistry(QStringLiteral("T_鳥類調査回"), rounds) != 1 || LookupTableRegistry(QStringLiteral("T_鳥類調査箇所"), spots) != 1)
            throw VbError(3021, QStringLiteral("テーブル名称マスタに鳥類調査のテーブルがありません。"));
        DeleteBirdRows(QStringLiteral("T_調査担当者一覧"), QStringLiteral("業務コード = ? AND 調査地区 = ? AND (テーブル番号 = ? OR テーブル番号 = ?)"),
             {key[0], key[1], Value(static_cast<int>(rounds.テーブル番号)), Value(static_cast<int>(spots.テーブル番号))}, -1);
        tx.commit();
        return true;
    } catch (const VbError& e) {
        // Nothing of the district is removed unless all of it is.
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace fendle
