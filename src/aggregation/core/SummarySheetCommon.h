#pragma once
// What the summary sheets of the edit phase share (confirmed-species
// catalogues, multi-year, important-species, longitudinal and benthic detail
// lists): the group word of their report tables and a writer that rewrites
// a project's rows of one output table in order (walk the stored rows and
// overwrite them, add at the end, delete the surplus).

#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace fendle {

// The word of the report tables ("T_" & word & "_" & title) of a group:
// 魚類, 底生動物, 植物 (also the base map), 鳥類, 両爬哺, 昆虫, プランクトン; "" otherwise.
QString SummaryTableWord(int group);

// One output table's rows of a project, opened exclusively on OutputDb in
// the given order ("業務コード,出力順"). Errors after opening raise VbError.
class OutputRowWriter {
public:
    OutputRowWriter() = default;
    ~OutputRowWriter() { close(); }
    OutputRowWriter(const OutputRowWriter&) = delete;
    OutputRowWriter& operator=(const OutputRowWriter&) = delete;

    // False when the table cannot be opened; then the line
    // "Error: [table]のOpenに失敗しました。 <tag>" is logged.
    bool open(int32_t code, const QString& table, const QString& order, const QString& tag);
    // Starts the next row: the current stored row when overwrite is set and
    // one is left, else a new row (業務コード written then).
    Recordset& next(bool overwrite = true);
    // Stores the row begun by next and moves past it.
    void store();
    // Deletes the project's rows not yet written over.
    void deleteRest();
    void close();
    Recordset& rs() { return *rs_; }
    const QString& table() const { return table_; }

private:
    RecordsetPtr rs_;
    QString table_;
    int32_t code_ = 0;
};

// Opens the table (as OutputRowWriter::open), lets write fill it, deletes the
// rows not written over when deleteSurplus is set, and closes: 1; -1 when the
// table cannot be opened (logged) or write raises VbError (error box shown).
int RewriteOutputRows(int32_t code, const QString& table, const QString& order, const QString& tag, bool deleteSurplus,
                      const std::function<void(OutputRowWriter&)>& write);

// The project's previous-survey records (the edition's T_前回調査データ joined
// to T_前回調査, SyukeiDb) with the given columns (D. the record's, P. the
// survey's), in the order of the surveys' start years. False when they cannot
// be read; then "Error: [table]のOpenに失敗しました。 <tag>" is logged.
bool OpenPreviousRecords(int32_t code, const QString& columns, RecordsetPtr& rs, const QString& tag);

// Deletes every row of a project of an OutputDb table (bound code, checked
// name); raises VbError on a failure.
void DeleteProjectRows(int32_t code, const QString& table);

}  // namespace fendle
