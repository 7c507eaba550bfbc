#pragma once
// Input-data lists printed on form layouts and the small text operations on
// a message list that the printing and the project CSV export share. (The
// check result form "Check.fed" is the checking tool's: checktool/verify/
// CheckPrint.h.)
//
// The lists read the project through the two readers of the CSV export
// (InputDataReader, implemented by m_ExportSub in export/ProjectCsvExport.h);
// nothing in the program starts the printing (PrintInputDataLists says which
// window would), so the reader is handed in by whoever does. Forms are the .fed files in the
// folder "fed" beside the program (src/platform/print).

#include "platform/text/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

// ---- Message list: a growing list of lines; element 0 stays empty when the
// list starts empty (lines occupy 1 to n).
void AppendMessageLine(QStringList& list, const QString& line);
// text & " 開始" for "S", text & " 終了" for "E", an empty line otherwise.
void AddLogLine(const QString& text, const QString& kind, QStringList& list);
void AddOpenFailedLine(const QString& text, QStringList& list);
void AddErrorLogLine(const QString& text, int lineNo, const ErrInfo& err, QStringList& list);
// "処理を中断します！！" through the error box; false.
bool ShowAbortMessageList();
// direction 0: CR LF -> the two characters "\\"; 1: the pair back to CR LF.
Value EscapeLineBreaks(const QString& text, int direction);
// Without one leading and one trailing double quote, where present.
Value StripQuotes(const QString& text);
// Photo files travel with the survey data file set instead; nothing to do here.
void ExportPhotoFile(const QString& folder, const QString& photoFile, const QString& fieldName);

// ---- Records the CSV-export readers fill.
struct CsvGyomuRecord {
    int32_t 業務コード = 0;
    int16_t 分野コード = 0;  // the survey group the caller names (1-7)
    int32_t 地整コード = 0;
    QString 事務所コード;
    int32_t 水系コード = 0;
    QString 河川コード;  // the river's 河川Index as text
    QString 調査年度;
    QString 業務名;  // enclosed in double quotes
};
struct CsvFieldDef {
    QString name;
    QString kind;  // "コード" marks a code field
};
struct CsvCell {
    QString value;       // stored value as text ("Null" for Null)
    QString masterName;  // the master name of a code field
};
// Per record, per field (both 0-based).
using CsvTableData = std::vector<std::vector<CsvCell>>;

// The two readers of the CSV export.
class InputDataReader {
public:
    virtual ~InputDataReader() = default;
    virtual bool GetCsvGyomuData(CsvGyomuRecord& gyomu, QStringList& messages, bool translate) = 0;
    virtual bool GetCsvTableData(const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields,
                                 CsvTableData& data, QString& shortName, QStringList& messages, const QString& mode,
                                 int flag) = 0;
    // Set once something the reader needs could not be read (a table of the
    // project, a master name), which the reader has said: the run it serves
    // stops there, since it would otherwise leave the table out, or give
    // every record after it with "" in place of what it could not read.
    virtual bool ReadFailed() const = 0;
    // Forgets what was looked up, and a read that failed: a run starts afresh.
    virtual void ResetLookups() = 0;
};

// ---- Printing.
struct PrintHeaderRecord {
    QString 地建名;
    QString 事務所;
    QString 水系;
    QString 河川名;
    QString 年度;
    int32_t データ件数 = 0;
    int32_t 頁 = 0;
};

// The job handle every form call of a print run uses (the list printing here
// and the checking tool's check result form).
extern long PrintJobHandle;

// The table names of the form table (every table that has a list form).
QStringList FormTableNames();
// Records per page of a table's form, 0 when the table is not printed.
int FormForTable(const QString& table, QString& formFile);
bool BuildPrintHeader(const CsvGyomuRecord& gyomu, PrintHeaderRecord& header, QStringList& messages);
bool OpenPrintForm(const QString& formFile, long printer, QStringList& messages);
void PrintHeaderFields(const PrintHeaderRecord& header);
long PrintDataField(const QString& field, const QString& text);
// Each full-width digit becomes the half-width one.
void FullWidthDigitsToHalf(QString& text);
// The name a field prints under (the eight shortened code names lose "コード").
QString PrintFieldName(const QString& field);
void PrintTableList(long printer, const CsvGyomuRecord& gyomu, const QString& table, std::vector<CsvFieldDef>& fields,
                    const CsvTableData& data, PrintHeaderRecord& header, QStringList& messages);
// Prints the lists of tables (from element 1 on) of a project, the reader's
// lookups made afresh; stops at the first table that could not be read, or
// whose lookups could not (reader.ReadFailed), which is not printed.
// The window that would start it is the group data menu All_Main (beside
// its report output, for the open project, with its group's table list,
// m_ExportSub::GetCsvTableList, as the reader): no window calls it, All_Main
// has no button for it, and only the tests print the lists.
void PrintInputDataLists(long printer, int32_t gyomuCode, int unused, const QStringList& tables,
                         QStringList& messages, InputDataReader& reader);

}  // namespace fendle
