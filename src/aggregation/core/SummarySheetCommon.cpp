/*
 * Rewrites a project's report rows in OutputDb in place: open reads them in order, each pair of
 * next and store fills one, and deleteRest removes those left over. RewriteOutputRows runs that
 * sequence around a caller's function and turns a VbError into -1. The writer's recordset is the
 * shared state, and its position marks how far the rewriting has come. The read of previous-survey
 * records from SyukeiDb and the plain delete of a project's rows work without the writer.
 */
#include "aggregation/core/SummarySheetCommon.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

namespace fendle {

QString SummaryTableWord(int group)
{
    switch (group) {
    case kBunyaFish: return QStringLiteral("魚類");
    case kBunyaBenthos: return QStringLiteral("底生動物");
    case kBunyaPlant: return QStringLiteral("植物");
    case kBunyaBird: return QStringLiteral("鳥類");
    case kBunyaRyohaho: return QStringLiteral("両爬哺");
    case kBunyaInsect: return QStringLiteral("昆虫");
    case kBunyaPlankton: return QStringLiteral("プランクトン");
    default: return QString();
    }
}

bool OutputRowWriter::open(int32_t code, const QString& table, const QString& order, const QString& tag)
{
    // Lets one writer serve several tables in turn; the recordset of the previous table is
    // released first.
    close();
    table_ = table;
    code_ = code;
    QString sql;
    try {
        if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
        Database& db = *AppDb.OutputDb;
        const QString t = db.CheckedTableName(table);
        QStringList cols;
        // Empty parts are skipped, so an empty order simply leaves out ORDER BY.
        for (const QString& c : order.split(u',', Qt::SkipEmptyParts))
            cols << u'[' + db.CheckedColumnName(t, c.trimmed()) + u']';
        sql = QStringLiteral("SELECT * FROM [") + t + QStringLiteral("] WHERE 業務コード = ?");
        if (!cols.isEmpty()) sql += QStringLiteral(" ORDER BY ") + cols.join(u',');
    } catch (const VbError&) {
        // An empty statement marks a failed name check, so that it shares the log line of a failed
        // open below.
        sql.clear();
    }
    if (sql.isEmpty() || !OpenRecordsetDb(AppDb.OutputDb, table, rs_, sql, true, kRsDenyReadWrite, {Value(code)})) {
        rs_.reset();
        SyuError(QStringLiteral("[") + table + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
        return false;
    }
    return true;
}

Recordset& OutputRowWriter::next(bool overwrite)
{
    if (overwrite && !rs_->Eof()) {
        rs_->Edit();
    } else {
        rs_->AddNew();
        rs_->Fields(QStringLiteral("業務コード")) = Value(code_);
    }
    return *rs_;
}

void OutputRowWriter::store()
{
    // Read before Update, which ends the edit and with it the mode.
    const bool added = rs_->EditMode() == 2;
    rs_->Update();
    // After an edit the position must advance, or next would overwrite the row just stored.
    if (!added && !rs_->Eof()) rs_->MoveNext();
}

void OutputRowWriter::deleteRest()
{
    for (; !rs_->Eof(); rs_->MoveNext()) rs_->Delete();
}

void OutputRowWriter::close() { CloseRecordset(rs_); }

int RewriteOutputRows(int32_t code, const QString& table, const QString& order, const QString& tag, bool deleteSurplus,
                      const std::function<void(OutputRowWriter&)>& write)
{
    OutputRowWriter w;
    if (!w.open(code, table, order, tag)) return -1;
    try {
        // Rows stored before an error are not taken back here. An exception other than VbError
        // passes to the caller, and the writer's destructor closes the table.
        write(w);
        if (deleteSurplus) w.deleteRest();
        w.close();
        return 1;
    } catch (const VbError& e) {
        // Closed before the error box, so the exclusively opened table is not held while the box
        // waits.
        w.close();
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

bool OpenPreviousRecords(int32_t code, const QString& columns, RecordsetPtr& rs, const QString& tag)
{
    const bool dam = AppConfig.Systemflag != 0;
    const QString head = dam ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    const QString data = dam ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ");
    // columns becomes part of the statement text, while code is bound. カタログコード and 業務コード exist in
    // both tables, so they need their P. or D. prefix. The inner join drops surveys without data
    // rows.
    const QString sql = QStringLiteral("SELECT %1 FROM [%2] AS P INNER JOIN [%3] AS D ON (P.カタログコード = D.カタログコード) "
                                       "AND (P.業務コード = D.業務コード) WHERE P.業務コード = ? ORDER BY P.調査開始年度")
                            .arg(columns, head, data);
    if (!AppDb.SyukeiDb || !OpenRecordsetDb(AppDb.SyukeiDb, data, rs, sql, true, kRsReadOnly, {Value(code)})) {
        SyuError(QStringLiteral("[") + data + QStringLiteral("]のOpenに失敗しました。 <") + tag + u'>');
        return false;
    }
    return true;
}

void DeleteProjectRows(int32_t code, const QString& table)
{
    // Unlike the writer, a missing database is raised here and not logged.
    if (!AppDb.OutputDb) throw DbError(kJetObjectClosed, QStringLiteral("出力DBが開かれていません。"));
    const QString t = AppDb.OutputDb->CheckedTableName(table);
    AppDb.OutputDb->Execute(QStringLiteral("DELETE FROM [") + t + QStringLiteral("] WHERE 業務コード = ?"), {Value(code)});
}

}  // namespace fendle
