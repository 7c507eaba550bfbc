#pragma once
// m_ExportSub: the project CSV export of the main program and the two readers
// the printed input-data lists stand on.
//
// ExportGyomuCsv writes a project's header text file (ChkPath/<name>.Txt,
// seven labelled lines) and its CSV file (ChkPath/Csv/<name>.Csv: the Ver and
// GData lines, then one block per input table with rows); ExportBunkenMikeisaiCsv
// writes the CSV file of the user's unlisted entries (kind 0) or of the
// project's previous-survey literature (kind 1). Files are CP932 with CR LF.
// A block is a head line 0,"<table>",<rows> and numbered row lines; the
// columns of a row follow the export column catalogue (ColumnCatalogue.h).
//
// Both runs build their files under temporary names after every check and put
// them in place together: a run that fails leaves the files as they were.
// Nothing in the program starts a run (no menu reaches the export); callers
// hand in the message list, which receives a line per table and per problem.
//
// The object keeps, for one run (or one print job when it serves the lists),
// the master names and official codes it has looked up, so each key is read
// once; ResetLookups forgets them (every export run starts with it). What
// the run cannot do without and cannot read (a table of the project, a
// master name, an official code) stops it (ReadFailed): no file leaves a
// table out.

#include "export/ColumnCatalogue.h"
#include "foundation/DbAccess.h"
#include "foundation/ListPrint.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle {

// The seven values of the header text file.
struct CsvTxtData {
    QString 業務名;
    QString 水系河川名;  // water system & "水系" & river
    QString 入力業者名;
    QString 調査年度;
    QString 分野名;
    QString コード;  // 地整, 事務所, 水系, 河川, 調査年度, 分野 joined by ","
};

// The versions of the five databases, each in double quotes.
struct CsvVerData {
    QString Input, Syukei, Output, Master, Mokuroku;
};

// The lines of a CSV file being built (joined with CR LF when written).
using CsvLines = QStringList;

// A text value the file cannot carry so that it reads back: one holding `",`
// or `,"` (the reader splits at commas and re-joins quoted pieces). The
// reader of its table names the row and the column, and stops the run.
class CsvUnwritableValue : public VbError {
public:
    using VbError::VbError;
};

class m_ExportSub : public InputDataReader {
public:
    // ---- Runs. True when the files were written (the outcome also shows in
    // the boxes and the message list).
    bool ExportGyomuCsv(int32_t gyomuCode, int16_t bunyaCode, const QString& fileName, QStringList& messages);
    // kind 0: unlisted entries; 1: the project's previous-survey literature.
    bool ExportBunkenMikeisaiCsv(int32_t gyomuCode, int16_t bunyaCode, const QString& fileName, int kind, QStringList& messages);

    // ---- Steps of the runs.
    // The header values of the project (empty values when it has no row).
    bool GetCsvTxtData(int32_t gyomuCode, CsvTxtData& txt, QStringList& messages);
    // The seven lines of the header file.
    static QStringList CsvTxtLines(const QString& fileName, const CsvTxtData& txt);
    bool CheckCsvRequiredData(const CsvGyomuRecord& gyomu, QStringList& messages);
    bool GetCsvVerData(CsvVerData& ver, QStringList& messages);
    // Position i of the list is element i (element 0 and unnamed positions empty).
    static QStringList GetCsvTableList(int16_t bunyaCode);
    static void WriteCsvGyomuHead(CsvLines& out, const CsvVerData& ver, const CsvGyomuRecord& gyomu);
    static void WriteCsvVerLine(CsvLines& out, const CsvVerData& ver);
    static void WriteCsvTableHead(CsvLines& out, const QString& table, int32_t rows);
    static void WriteCsvTableData(CsvLines& out, const QString& shortName, const CsvGyomuRecord& gyomu, const CsvTableData& data,
                                  QStringList& messages);
    // Kind 0: the twelve unlisted tables; kind 1: positions 2 and 4 (literature).
    static QStringList GetCsvMikeisaiTableList(int kind);
    static void GetCsvMikeisaiFields(const QString& table, CsvColumnList& columns, QString& condition);
    void WriteCsvMikeisaiTable(CsvLines& out, const QString& table, int16_t bunyaCode, QStringList& messages);

    // ---- Project record and the office and river translations.
    bool GetCsvGyomuData(CsvGyomuRecord& gyomu, QStringList& messages, bool translate) override;
    QString GetCsvJimusyoCode(int32_t officeIndex, QStringList& messages, const QString& context);
    QString GetCsvKasenCode(int32_t riverIndex, QStringList& messages, const QString& context);

    // ---- Table records and values.
    bool GetCsvTableData(const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields, CsvTableData& data,
                         QString& shortName, QStringList& messages, const QString& mode, int selector) override;
    // GetCsvTableData handing each record to `record` as it is read (one
    // cell buffer for all of them) instead of keeping the whole table.
    bool ReadCsvTableRecords(const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields, QString& shortName,
                             QStringList& messages, const QString& mode, int selector,
                             const std::function<void(const std::vector<CsvCell>&)>& record);
    // The cell of one value by its column's kind. Throws CsvUnwritableValue
    // for a text the file cannot carry.
    void FormatCsvValue(int16_t bunyaCode, const QString& table, const QString& column, int32_t row, const Value& value, CsvCell& cell,
                        const QString& kind, QStringList& messages, const QString& mode);

    // ---- Code names.
    void ConvertCsvCode(int16_t bunyaCode, const QString& table, const QString& column, const Value& value, CsvCell& cell, int32_t row,
                        QStringList& messages, const QString& mode);
    QString GetCsvMasterName(const QString& master, const QString& keyColumn, const Value& code, const QString& nameColumn,
                             QStringList& messages, int32_t row, const QString& secondNameColumn);

    // Forgets the names and codes looked up, and a read that failed (every
    // export run starts with it).
    void ResetLookups() override;
    // A read the run cannot do without that failed stops the run it serves:
    // a table of the project that cannot be opened (after the retry
    // question) or whose reading fails on its way (a value that cannot be
    // read or written back), a master's name, an office's or river's code,
    // the water systems of the header. The first is said in a box titled
    // "エラー" and in the message list, naming the table ("…処理を中断します。"),
    // the readers give false from then on, and the runs stop and write no
    // file; a print job stops before the table.
    bool ReadFailed() const override { return !readFailure_.isEmpty(); }

private:
    enum class Found { Yes, No, Failed };
    struct Lookup {
        Found found = Found::No;
        QString text;  // the name or code found, or the words for a failure
    };
    // One lookup: open the rows (open, asking to retry), the text of the
    // first (read); Found::No without a row; Found::Failed with the words
    // for it when they cannot be opened or read (table names the lookup).
    static Lookup lookUp(const QString& table, const std::function<bool(RecordsetPtr&)>& open, const std::function<QString(Recordset&)>& read);
    // What a lookup found, or none: Failed stops the run (stopRun); No adds
    // notFound to the messages.
    QString answer(const Lookup& l, const QString& notFound, const QString& none, QStringList& messages);
    // The run stops for words (what could not be read, naming its table):
    // said the first time, in the box and the message list, followed by
    // "処理を中断します。"; ReadFailed from then on.
    void stopRun(const QString& words, QStringList& messages);
    // The words for a table (or master) that cannot be opened, and for one
    // whose reading failed for reason.
    static QString cannotOpen(const QString& table);
    static QString cannotRead(const QString& table, const QString& reason);
    // The stop for a table whose reading threw e at row (0 before the first
    // record) and column: the unwritable text by its row and column, any
    // other failure as a table that could not be read.
    void stopAtTable(const QString& table, int32_t row, const QString& column, const VbError& e, QStringList& messages);
    QString readFailure_;
    QHash<QString, Lookup> names_;
    QHash<int32_t, Lookup> officeCodes_;
    QHash<int32_t, Lookup> riverCodes_;
};

// The complete query of a table that has one of its own (the result tables
// through their survey-setting table, the previous-survey records through
// their survey, the name-check tables with selector 1); "" for any other
// table. The project code is bound: params receives it.
QString GetCsvJoinSql(const QString& table, int32_t gyomuCode, int selector, SqlParams& params);

// The query of a table's rows for the record export: the catalogue's columns
// (false, nothing else set, for a table without an entry), the table's own
// query or its rows under the catalogue's WHERE text, the expressions of the
// columns our rows hold under other names, and the ORDER BY text; the values
// of its "?" in params. Each expression comes under a name of its own (the
// query language would take a name differing from a column only in width for
// that column): sources maps the catalogue's column name to it.
bool CsvTableQuery(const QString& table, const CsvGyomuRecord& gyomu, int selector, CsvColumnList& columns, QString& sql, SqlParams& params,
                   QHash<QString, QString>& sources);

// The positions of a table's catalogue entry that its rows hold (a name,
// and a column of that name in the table's query), in catalogue order: what
// the record export reads and the printed lists print. False for a table
// without an entry or whose query cannot be opened.
bool CsvHeldPositions(const QString& table, CsvColumnList& held);

// The unlisted table that completes a master ("河川_未掲載" for "河川マスタ"), else "".
QString GetCsvMikeisaiTable(const QString& master);

}  // namespace fendle
