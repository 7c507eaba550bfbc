/*
 * Fills the report tables that the survey groups share, by three routes. The header route updates
 * or adds one row from CurrentGyomu, with missing names looked up in the master database. The copy
 * route mirrors rows of an input table into an output table, overwriting, appending and deleting
 * until both match. The remaining sheets only describe themselves in a SheetProcedure and leave
 * the work to RunSheetProcedure. Nothing here begins, commits or rolls back a transaction, so rows
 * written before a failure stay until the caller undoes them.
 */
#include "aggregation/core/CommonSheets.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"

#include <optional>

namespace fendle {

namespace {

QString commonSheetsBracket(const QString& name) { return u'[' + name + u']'; }

// A master name by its code columns; "" when the row or the master is missing.
QString masterName(const QString& sql, const SqlParams& params)
{
    // With no master database open the name stays blank and the header is still written; a null or
    // empty result ends the same way.
    if (!AppDb.MasterDb) return QString();
    const Value v = AppDb.MasterDb->Scalar(sql, params);
    return v.isNullOrEmpty() ? QString() : vb::CStr(v);
}

}  // namespace

// (The river edition's project list keeps codes only.)
GyomuInfo HensyuHeaderRecord()
{
    // Works on a copy, so the names found here never reach CurrentGyomu. A name already present is
    // kept, and code 0 counts as "no code": with 事務所コード 0 and no name, 事務所名 stays empty and no
    // query runs.
    GyomuInfo g = CurrentGyomu;
    if (g.地整名.isEmpty() && g.地整コード != 0)
        g.地整名 = masterName(QStringLiteral("SELECT 地整都道府県名 FROM 地整都道府県マスタ WHERE 地整都道府県コード = ?"),
                             {Value(g.地整コード)});
    if (g.事務所名.isEmpty() && g.事務所コード != 0)
        g.事務所名 = masterName(QStringLiteral("SELECT 事務所名 FROM 事務所マスタ WHERE 事務所Index = ?"), {Value(g.事務所コード)});
    // A water system is looked up by bureau code and its own code together, so both must be set in
    // the record for the right row to be found.
    if (g.水系名.isEmpty() && g.水系コード != 0)
        g.水系名 = masterName(QStringLiteral("SELECT 水系名 FROM 水系マスタ WHERE 地整都道府県コード = ? AND 水系コード = ?"),
                             {Value(g.地整コード), Value(g.水系コード)});
    if (g.河川名.isEmpty() && g.河川コード != 0) GetRiverName(g.河川コード, g.河川名);
    return g;
}

namespace {

// Writes one header row and returns 1 or -1, never 0. The dam flag picks the set of columns to
// fill, not the edition that is running.
int writeHeader(int32_t code, const QString& table, bool dam)
{
    const QString tag = QStringLiteral("Hensyu_All_Kihon");
    ShowHensyuProgress(table, -1, 0);
    SyuLog(commonSheetsBracket(table));
    RecordsetPtr rs;
    try {
        if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        // A table name cannot be a bound parameter, so it is checked against the output database
        // before it goes into the SQL text; the project code is bound.
        const QString t = AppDb.OutputDb->CheckedTableName(table);
        if (!OpenRecordsetDb(AppDb.OutputDb, table, rs, QStringLiteral("SELECT * FROM ") + commonSheetsBracket(t) +
                                                         QStringLiteral(" WHERE 業務コード = ?"),
                             true, kRsDenyReadWrite, {Value(code)})) {
            SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
            return -1;
        }
        const GyomuInfo g = HensyuHeaderRecord();
        // The key column is set only on a new row. An existing row was found by that same 業務コード,
        // so a repeated run overwrites it instead of adding a second header.
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = Value(code);
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("地整_都道府県名")) = Value(g.地整名);
        rs->Fields(QStringLiteral("事務所_部局名")) = Value(g.事務所名);
        rs->Fields(QStringLiteral("水系名")) = Value(g.水系名);
        rs->Fields(QStringLiteral("河川名")) = Value(g.河川名);
        rs->Fields(QStringLiteral("調査年度")) = Value(g.調査年度);
        rs->Fields(QStringLiteral("分野コード")) = Value(g.分野コード);
        rs->Fields(QStringLiteral("分野名")) = Value(BunyaName(g.分野コード));
        rs->Fields(QStringLiteral("業務名")) = Value(g.業務名);
        rs->Fields(QStringLiteral("種別コード")) = Value(g.種別コード);
        // These four columns are written for the dam table only; assigning them by name requires
        // that the opened table has them.
        if (dam) {
            rs->Fields(QStringLiteral("管轄名")) = Value(g.管轄名);
            rs->Fields(QStringLiteral("ダム名")) = Value(g.ダム名);
            rs->Fields(QStringLiteral("ダム湖名")) = Value(g.ダム湖名);
            rs->Fields(QStringLiteral("所在地名")) = Value(g.所在地名);
        }
        rs->Fields(QStringLiteral("調査管理番号")) = Value(g.調査管理番号);
        rs->Update();
        CloseRecordset(rs);
        AddProgressLine(QStringLiteral("《") + table + QStringLiteral("》 出力完了"));
        return 1;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// The copy of input rows (code: the project, or none for the whole table).
int copyFromInput(std::optional<int32_t> code, const QString& source, const QString& target, const QString& order)
{
    const QString tag = QStringLiteral("Hensyu_All_Copy");
    SyuLog(commonSheetsBracket(target));
    RecordsetPtr src;
    RecordsetPtr dst;
    try {
        if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        SqlParams params;
        // The blanks matter, because the clause stands directly between the table name and ORDER
        // BY. Without a code it is a single blank and no parameter is bound.
        QString where = QStringLiteral(" ");
        if (code) {
            where = QStringLiteral(" WHERE 業務コード = ? ");
            params.emplace_back(Value(*code));
        }
        // Builds the same statement for either side, checking the table and order columns against
        // the database it will run in. The order "整列番号,文献コード" becomes ORDER BY [整列番号],[文献コード]. The
        // captured where clause must be final before the first call.
        const auto statement = [&](Database& db, const QString& table) {
            const QString t = db.CheckedTableName(table);
            QStringList cols;
            for (const QString& c : order.split(u',')) cols << commonSheetsBracket(db.CheckedColumnName(t, c.trimmed()));
            return QStringLiteral("SELECT * FROM ") + commonSheetsBracket(t) + where + QStringLiteral("ORDER BY ") + cols.join(u',');
        };
        QString srcSql, dstSql;
        // A failed name check is turned into an empty statement, so a missing table or order
        // column ends in the same log message as a failed open, not in the error box of the outer
        // handler.
        try {
            srcSql = statement(*AppDb.InputDb, source);
        } catch (const VbError&) {
            srcSql.clear();
        }
        if (srcSql.isEmpty() || !OpenRecordsetDb(AppDb.InputDb, source, src, srcSql, true, kRsReadOnly, params)) {
            SyuError(QStringLiteral("集計DB[") + source + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
            return -1;
        }
        try {
            dstSql = statement(*AppDb.OutputDb, target);
        } catch (const VbError&) {
            dstSql.clear();
        }
        if (dstSql.isEmpty() || !OpenRecordsetDb(AppDb.OutputDb, target, dst, dstSql, true, kRsDenyReadWrite, params)) {
            SyuError(QStringLiteral("出力DB[") + target + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
            CloseRecordset(src);
            return -1;
        }
        // Target positions of the source's columns, in the source's order; a
        // column the target lacks is an error (3265), as a write by name is.
        std::vector<int> targetIndex;
        // Columns are matched by name once, before any row is written, so a missing target column
        // fails with the target rows unchanged. Source columns A,B,C against target C,A,B give the
        // positions 1,2,0. Target columns the source lacks are not assigned.
        for (int i = 0; i < src->FieldCount(); ++i) {
            const QString name = src->Fields(i).Name();
            const int at = dst->FieldIndex(name);
            if (at < 0) throw DbError(3265, QStringLiteral("[") + name + QStringLiteral("]は出力DB[") + target +
                                                QStringLiteral("]にありません。"));
            targetIndex.push_back(at);
        }
        for (; !src->Eof(); src->MoveNext()) {
            // Rows are paired by position, not by key. With 5 source rows and 3 target rows, three
            // are edited and two added.
            if (dst->Eof())
                dst->AddNew();
            else
                dst->Edit();
            for (int i = 0; i < src->FieldCount(); ++i) dst->Fields(targetIndex[static_cast<size_t>(i)]) = src->Fields(i).Value();
            dst->Update();
            if (!dst->Eof()) dst->MoveNext();
        }
        // Whatever the source did not reach is surplus from an earlier run: 2 source rows against
        // 4 target rows leave two to delete. An empty source therefore empties the selected target
        // rows.
        while (!dst->Eof()) {
            dst->Delete();
            dst->MoveNext();
        }
        CloseRecordset(dst);
        CloseRecordset(src);
        return 1;
    } catch (const VbError& e) {
        CloseRecordset(dst);
        CloseRecordset(src);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// The literals arrive as char pointers and hold Japanese names, hence fromUtf8. Source and target
// are separate arguments because several sheets read a source whose name differs from the target
// table.
int standard(int32_t code, const char* tag, const char* source, const char* order, const char* target)
{
    SheetProcedure p;
    p.tag = QString::fromUtf8(tag);
    p.source = QString::fromUtf8(source);
    p.sourceOrder = QString::fromUtf8(order);
    p.target = QString::fromUtf8(target);
    return RunSheetProcedure(code, p);
}

}  // namespace

int Hensyu_All_Kihon(int32_t code) { return writeHeader(code, QStringLiteral("T_調査基本情報"), false); }
int Hensyu_All_Kihon_Dam(int32_t code) { return writeHeader(code, QStringLiteral("T_調査基本情報_ダム湖"), true); }

int Hensyu_All_Copy(int32_t code, const QString& source, const QString& target)
{
    return copyFromInput(code, source, target, QStringLiteral("整列番号"));
}

int Hensyu_All_CopyAll(const QString& source, const QString& target, const QString& order)
{
    // Without a code neither side is filtered, so the surplus deletion also covers the whole
    // target table, whichever project its rows belong to.
    return copyFromInput(std::nullopt, source, target, order);
}

int Hensyu_All_BunkenGaiyo(int32_t code)
{
    return standard(code, "Hensyu_All_BunkenGaiyo", "T_文献概要記録票", "業務コード,整列番号", "T_文献概要記録票");
}
int Hensyu_All_KiouBunken(int32_t code)
{
    return standard(code, "Hensyu_All_KiouBunken", "Q_既往文献一覧表", "業務コード,文献No", "T_既往文献一覧表");
}
int Hensyu_All_Jyogenkikitori(int32_t code)
{
    return standard(code, "Hensyu_All_Jyogenkikitori", "T_助言聞き取り", "業務コード,整列番号", "T_助言聞き取り等調査票");
}
int Hensyu_All_CyosaKekkaGaiyo(int32_t code)
{
    return standard(code, "Hensyu_All_CyosaKekkaGaiyo", "T_現地調査結果の概要", "業務コード", "T_現地調査結果の概要");
}
int Hensyu_All_PicIchiran(int32_t code)
{
    return standard(code, "Hensyu_All_PicIchiran", "Q_写真一覧表", "業務コード,整列番号", "T_写真一覧表");
}
int Hensyu_All_PicHyo(int32_t code)
{
    return standard(code, "Hensyu_All_PicHyo", "Q_写真票", "業務コード,整列番号", "T_写真票");
}
int Hensyu_All_IodoKakunin(int32_t code)
{
    return standard(code, "Hensyu_All_IodoKakunin", "Q_移動中等の確認", "業務コード,入力順２",
                    "T_移動中等における確認状況一覧表");
}
int Hensyu_All_SyumeiHenko(int32_t code)
{
    return standard(code, "Hensyu_All_SyumeiHenko", "T_種名変更", "業務コード,整列番号", "T_種名変更状況一覧表");
}
int Hensyu_All_TikuIchizu(int32_t code)
{
    return standard(code, "Hensyu_All_TikuIchizu", "T_調査地区位置図", "業務コード", "T_調査地区位置図");
}

}  // namespace fendle
