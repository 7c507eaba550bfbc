/*
 * Builds the per-survey lists of tables to export from settings rows in the master database. Both
 * public list builders go through buildList, which picks the rows switched on for the edition
 * column and for the caller's group column, then has GetExportTblData fill one entry per row with
 * two further lookups. Entries are filed by their 分類, 1 to 3, in the order of 整列番号. The list is
 * emptied first and again when an entry fails, so a false result leaves no partly filled list.
 */
#include "checktool/exchange/ExportSettings.h"

#include "checktool/shell/ProjectRecord.h"
#include "checktool/shell/ToolState.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/db/Db.h"

namespace fendle::quandel {

namespace {

void reportError(const VbError& e, const QString& tag)
{
    ShowErrorMessage(e.info(), tag, vbCritical, true, ToolState().RunShowErrorFlag);
}

// Fills one entry from the current settings row.
bool GetExportTblData(Recordset& rs, ExportTblData& d)
{
    // Declared outside the try so that the handler can close it whichever of the two lookups
    // threw.
    RecordsetPtr sub;
    try {
        d = ExportTblData{};
        d.テーブル名 = GetFieldText(rs.Fields(QStringLiteral("テーブル名")));
        d.親テーブル名 = GetFieldText(rs.Fields(QStringLiteral("親テーブル名")));
        d.接続フィールド名 = GetFieldText(rs.Fields(QStringLiteral("接続フィールド名")));
        d.ORDER句 = GetFieldText(rs.Fields(QStringLiteral("ORDER句")));
        // The columns are numbered from 1 and the array from 0: i = 0 reads 追加フィールド1, i = 5 reads
        // 追加フィールド6.
        for (int i = 0; i < 6; ++i)
            d.追加フィールド[static_cast<size_t>(i)] = GetFieldText(rs.Fields(QStringLiteral("追加フィールド%1").arg(i + 1)));
        if (!OpenRecordset(QStringLiteral("エラーチェック設定"), sub,
                           QStringLiteral("SELECT * FROM エラーチェック設定 WHERE [Check] = True AND 結果テーブル = ?"), true,
                           kRsReadOnly, {Value(d.テーブル名)}))
            return false;
        // No matching row is not an error: the species members keep the values the reset of d gave
        // them.
        if (!sub->Eof()) {
            d.SpeciesCheck = true;
            d.種名フィールド = sub->Fields(QStringLiteral("種名フィールド")).Str();
        }
        CloseRecordset(sub);
        if (!OpenRecordsetDb(AppDb.MasterDb, QStringLiteral("インポート調査設定作成"), sub,
                             QStringLiteral("SELECT * FROM インポート調査設定作成 WHERE 分類 = ? AND TableNo = ?"), true,
                             kRsReadOnly, {rs.Fields(QStringLiteral("分類")).Value(), rs.Fields(QStringLiteral("TableNo")).Value()}))
            return false;
        if (!sub->Eof()) d.OwnerTable = sub->Fields(QStringLiteral("OwnerTable")).Str();
        CloseRecordset(sub);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(sub);
        reportError(e, QStringLiteral("<GetExportTblData>"));
        return false;
    }
}

bool buildList(const QString& bunya, ExportTblList& list, bool forCheck)
{
    const QString tag = forCheck ? QStringLiteral("<GetExportTbl_4Check>") : QStringLiteral("<GetExportTbl>");
    list.Clear();
    RecordsetPtr rs;
    try {
        Database* db = AppDb.MasterDb.get();
        // Thrown inside the try, so a missing database ends like a failed query: list emptied, box
        // shown with tag, false returned.
        if (!db) throw DbError(kJetObjectClosed, QStringLiteral("オブジェクトが無効か、既に設定されていません。"));
        const QString table = db->CheckedTableName(QStringLiteral("エクスポート設定"));
        // Column names come from the caller's group word and the edition: checked first.
        const QString edition = db->CheckedColumnName(table, ExportEditionColumn());
        // Column names cannot be bound as ? parameters; both go into the SQL text, hence the check
        // against the table before either is used.
        const QString group = db->CheckedColumnName(table, bunya);
        QString sql;
        if (forCheck)
            sql = QStringLiteral("SELECT エクスポート設定.* FROM エクスポート設定 INNER JOIN 機種依存チェック対象テーブル "
                                 "ON (エクスポート設定.TableNo = 機種依存チェック対象テーブル.TableNo) AND "
                                 "(エクスポート設定.分類 = 機種依存チェック対象テーブル.分類) "
                                 "WHERE エクスポート設定.[%1] = True AND エクスポート設定.[%2] = True AND "
                                 "機種依存チェック対象テーブル.機種依存文字チェック = True ORDER BY エクスポート設定.整列番号")
                      .arg(edition, group);
        else
            sql = QStringLiteral("SELECT * FROM エクスポート設定 WHERE [%1] = True AND [%2] = True ORDER BY 整列番号").arg(edition, group);
        if (!OpenRecordsetDb(db, QStringLiteral("エクスポート設定"), rs, sql, true, kRsReadOnly)) return false;
        // No row switched on also gives false, with no box from here; ExportMain then stops the
        // whole run.
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        // Counts every row read, also one whose 分類 is outside 1 to 3 and which gets no entry: five
        // rows, one with 分類 4, give TableCount 5 and four entries. ExportRun hands this count to
        // the progress form.
        long rows = 0;
        while (!rs->Eof()) {
            ++rows;
            const int kind = rs->Fields(QStringLiteral("分類")).LngOr(0);
            if (kind >= 1 && kind <= 3) {
                ExportTblData d;
                // GetExportTblData has already reported an error it caught, so no second box is
                // shown here.
                if (!GetExportTblData(*rs, d)) {
                    CloseRecordset(rs);
                    list.Clear();
                    return false;
                }
                list.Lists[static_cast<size_t>(kind)].push_back(d);
            }
            rs->MoveNext();
        }
        list.TableCount = rows;
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        list.Clear();
        reportError(e, tag);
        return false;
    }
}

}  // namespace

QString ExportEditionColumn() { return AppConfig.Systemflag == 0 ? QStringLiteral("河川") : QStringLiteral("ダム湖"); }

bool GetExportTbl(const QString& bunya, ExportTblList& list) { return buildList(bunya, list, false); }

bool GetExportTbl_4Check(const QString& bunya, ExportTblList& list) { return buildList(bunya, list, true); }

// Entries are searched from index 1, which leaves 0 free to mean not found; an empty vector also
// gives 0. The name must match exactly, and the first match wins.
long FindExportTbl(const std::vector<ExportTblData>& list, const QString& table)
{
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].テーブル名 == table) return static_cast<long>(i);
    return 0;
}

}  // namespace fendle::quandel
