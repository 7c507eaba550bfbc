#pragma once
// The writer of the survey data CSV files (basic, literature and unlisted
// file of a set). Format, every line ending in CR LF, CP932, no BOM:
//   File,"K"
//   Ver,<program>,<input>,<catalog>,<master>      ("Ver," when unreadable)
//   0,"<table>",<rows>                             one block per table with rows
//   -1,"<column>",...
//   <n>,<value>,...                                n from 1 in every block
// "文字" columns (text, memo, date, yes/no) are quoted, a Null as ""; other
// columns bare. A CR LF, then a lone CR, then a lone LF inside a value becomes
// "<@CRLF>"; quotes and commas inside a value are written unchanged. Office
// and river indexes become official codes; coded fields gain a name column
// by the name rules of エクスポートフィールド設定, and a name found only in an
// unlisted twin is staged for the unlisted file.
//
// Two safeguards the format itself lacks: a row line that the reader would
// not split back into its values (a text holding `",` or `,"`) fails its
// table with a log line naming row and field; a character CP932 cannot hold
// is logged per value and counted for the run's final message.
//
// Look-ups are memoised for one run (ResetExportRunCache at the start of a
// run): settings rules once per table and field, master names and official
// codes once per key.

#include "checktool/exchange/ExportSettings.h"
#include "checktool/shell/ProjectRecord.h"
#include "platform/db/Db.h"

#include <QString>
#include <vector>

namespace fendle::quandel {

class f_Prog;
class ExchangeTextFile;

// One row of エクスポートフィールド設定 as a name rule (Null read as "").
struct ExportConvRule {
    QString フィールド名1, フィールド名2, マスタテーブル, 名称フィールド, コードフィールド1, コードフィールド2, キーフィールド名,
        キーフィールド値;
};

// One column of a table block.
struct ExportFldInfo {
    QString Name;
    QString Type;           // "文字", "数値" or ""
    bool NameColumn = false;  // a name column whose first rule names a master
    std::vector<ExportConvRule> Rules;
    int PhotoKind = 0;
    int SourceIndex = -1;   // the selection's field of a plain column
};

// The type word of a field type: "文字" text, memo, date, yes/no; "数値"
// integer, long, single, double; "" otherwise.
QString GetFldType(int type);
// False when エクスポート出力フィールド keeps the field out of the running edition.
bool IsExportFld(const QString& table, const QString& field);
// The column list of one block; False when the settings cannot be read.
bool GetTblFldData(Recordset& rs, const QString& bunya, const QString& table, std::vector<ExportFldInfo>& cols);
// The name of the row's coded value by rule (""); stages an unlisted twin's entry.
QString GetExportMstName(Recordset& rs, const ExportConvRule& rule, long n, int32_t gcode);
// The official code of an office or river index, quoted; "" when not found.
QString GetExportCode(Recordset& rs, const QString& field, const QString& table, long n);
// Records a used unlisted entry in "T_Exp" & table once per project.
bool SaveExpTbl_Key(int32_t gcode, const QString& table, const QString& key1, const QString& value1, const QString& key2,
                    const QString& value2);

// Writes the File and Ver lines; False (after the log line) when the versions cannot be read.
bool ExportCsvHead(const GyomuData& g, ExchangeTextFile& file);
// Writes one table block of an open selection with rows.
bool ExportFldData(ExchangeTextFile& file, Recordset& rs, const GyomuData& g, const ExportTblData& entry);
// Writes one CSV file (basic or literature). False only when the head cannot
// be written or the file not opened; a table failure sets RunAbortFlag.
bool ExportTable(const GyomuData& g, const std::vector<ExportTblData>& list, const QString& path, bool& written);

// The run's progress window while an export runs (may be null).
void SetExportProgress(f_Prog* prog);
f_Prog* ExportProgress();
// Forgets the look-ups of the last run; the run's count of characters written as "?".
void ResetExportRunCache();
long ExportUnrepresentableCount();

namespace detail {
// One CSV file of the run (shared by the basic, literature and unlisted writers).
bool WriteCsvFile(const GyomuData& g, const std::vector<ExportTblData>& list, const QString& path, bool& written,
                  bool unlisted);
}  // namespace detail

}  // namespace fendle::quandel
