/*
 * Keeps one target and one source recordset for a list writer and turns failures into return
 * values. openTarget() has to succeed before add() and store(), since both dereference the target;
 * readEntry() walks the source and hands each row to a callback, which may write through add(). A
 * cancel closes both recordsets, and run() catches a VbError that escapes the body.
 */
#include "aggregation/plankton/PlanktonListFrame.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "foundation/ErrorBox.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"

namespace fendle {

PtnListWriter::PtnListWriter(int32_t code, const QString& table, const QString& tag)
    : code_(code), table_(table), tag_(tag)
{
}

void PtnListWriter::logOpenFailure(const QString& name) const
{
    SyuError(QStringLiteral("[") + name + QStringLiteral("]のOpenに失敗しました。 <") + tag_ + u'>');
}

bool PtnListWriter::openTarget()
{
    try {
        if (AppDb.OutputDb) {
            const QString sql = QStringLiteral("SELECT * FROM [") + AppDb.OutputDb->CheckedTableName(table_) +
                                QStringLiteral("] WHERE 業務コード = ?");
            if (OpenRecordsetDb(AppDb.OutputDb, table_, dst_, sql, true, kRsDefault, {Value(code_)})) return true;
        }
    } catch (const VbError&) {
    }
    // Reached with no output database, with an open that returns false and with one that throws,
    // so all three log alike.
    logOpenFailure(table_);
    return false;
}

bool PtnListWriter::openSource(const QString& query, const QString& sql, const SqlParams& params)
{
    CloseRecordset(src_);
    try {
        if (AppDb.SyukeiDb && AppDb.SyukeiDb->TableExists(query) &&
            OpenRecordsetDb(AppDb.SyukeiDb, query, src_, sql, true, kRsReadOnly, params))
            return true;
    } catch (const VbError&) {
    }
    logOpenFailure(query);
    return false;
}

bool PtnListWriter::readEntry(const QString& query, const QString& sql, const SqlParams& params, int& result, long& count,
                              const std::function<void(Recordset&)>& row)
{
    if (!openSource(query, sql, params)) {
        // A failed open still returns true, so the caller can go on to its next query; only the -1
        // in result records the failure.
        result = -1;
        return true;
    }
    for (; !src_->Eof(); src_->MoveNext()) {
        row(*src_);
        // On false, goOn() has already closed src_, so the loop must leave before MoveNext()
        // touches it.
        if (!goOn(++count)) return false;
    }
    closeSource();
    return true;
}

Recordset& PtnListWriter::add()
{
    dst_->AddNew();
    dst_->Fields(QStringLiteral("業務コード")) = Value(code_);
    return *dst_;
}

bool PtnListWriter::goOn(long n)
{
    if (ShowHensyuProgress(table_, n, 0)) return true;
    SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + tag_ + u'>');
    closeAll();
    return false;
}

void PtnListWriter::closeAll()
{
    CloseRecordset(src_);
    CloseRecordset(dst_);
}

int PtnListWriter::run(const std::function<int()>& body)
{
    try {
        return body();
    } catch (const VbError& e) {
        closeAll();
        ShowErrorMessage(e.info(), u'<' + tag_ + u'>');
        return -1;
    }
}

QString PtnDepthFilter(const QString& column, const QString& depth, SqlParams& params)
{
    // The brackets matter: AND binds tighter than OR, so without them a Null depth would match
    // regardless of the conditions before it.
    if (depth.isEmpty()) return QStringLiteral("AND (") + column + QStringLiteral("='' OR ") + column + QStringLiteral(" IS NULL) ");
    // Parameters bind by position, so the returned text must follow the conditions whose values
    // are already in params.
    params.emplace_back(Value(depth));
    return QStringLiteral("AND ") + column + QStringLiteral("=? ");
}

}  // namespace fendle
