#pragma once
// The frame the plankton list writers share: the project's rows of one
// report table opened to append to, read-only entry queries on the
// aggregation database with bound values, the progress line and cancel
// check after each row, and one error exit. The drivers of the linked lists
// empty each table for the project and run its writer in turn.

#include "foundation/DbAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

class PtnListWriter {
public:
    PtnListWriter(int32_t code, const QString& table, const QString& tag);
    ~PtnListWriter() { closeAll(); }
    PtnListWriter(const PtnListWriter&) = delete;
    PtnListWriter& operator=(const PtnListWriter&) = delete;

    // The project's rows of the table on OutputDb; false (logged) when it
    // cannot be opened.
    bool openTarget();
    // An entry query on SyukeiDb, read-only; false (logged with the query's
    // name) when it cannot be opened. The previous source is closed first.
    bool openSource(const QString& query, const QString& sql, const SqlParams& params);
    Recordset& src() { return *src_; }
    // Reads an entry query to its end: row for each row, then the cancel
    // check with the running count. A query that cannot be opened is logged
    // and sets result to -1. False after a cancel.
    bool readEntry(const QString& query, const QString& sql, const SqlParams& params, int& result, long& count,
                   const std::function<void(Recordset&)>& row);
    // Starts a new row of the target with 業務コード set; store() saves it.
    Recordset& add();
    void store() { dst_->Update(); }
    // The progress line after row n; false after a cancel (logged, both closed).
    bool goOn(long n);
    void closeSource() { CloseRecordset(src_); }
    void closeAll();
    // Runs the body under the error exit: a VbError shows the error box
    // tagged with the writer's name, closes both recordsets and gives -1.
    int run(const std::function<int()>& body);
    void logOpenFailure(const QString& name) const;
    int32_t code() const { return code_; }
    const QString& table() const { return table_; }

private:
    int32_t code_;
    QString table_, tag_;
    RecordsetPtr src_, dst_;
};


// " AND <column>=? " with the depth bound, or the empty-or-Null test.
QString PtnDepthFilter(const QString& column, const QString& depth, SqlParams& params);

}  // namespace fendle
