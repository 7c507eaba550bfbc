#pragma once
// The checking tool's project record GyomuData and the version record
// VerData, the procedures that fill them from the databases, and three small
// services beside them: the one-value master lookup GetMstData, the
// field-to-text rule GetFieldText and StripQuotes.
//
// The project table is T_調査基本情報_ダム湖 when System/Systemflag is not 0,
// else T_調査基本情報. Errors of the lookups are reported with their tag
// ("<GetDBGyomuData>", "<GetMstData>", "<GetDatabaseVer>") to the run log when
// one is open; the first two show their box only while RunShowErrorFlag is
// True (ToolState.h). A lookup that cannot be read stops the run under way
// (RunAbortFlag): no run goes on with "" in place of a name or code it could
// not read.

#include "platform/db/Db.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fendle::quandel {

// One survey project. Lists fill GCode, GName, BCode, TDate, KanriNo and
// SCode only; GetDBGyomuData fills the record from the project table; the
// import fills it from a header file (GCode 0 then).
struct GyomuData {
    int32_t GCode = 0;      // 業務コード
    QString GName;          // 業務名
    int32_t BCode = 0;      // 分野コード
    QString BName;          // group short name, "環境基図" for 3 / 種別 2
    QString TDate;          // 調査年度
    int32_t TiseiCode = 0;  // 地整コード
    int32_t JimCode = 0;    // 事務所コード (事務所Index)
    QString JimName;        // ordering office
    int32_t SuikeiCode = 0;
    QString SuikeiName;
    int32_t KsnCode = 0;    // 河川コード (河川Index)
    QString KsnName;        // from a header file: water system, blank, river
    QString DamName;        // dam-reservoir edition only
    QString DamkoName;
    QString GyosyaName;     // 入力業者名, the contractor
    QString KanriNo;        // 調査管理番号
    int16_t SCode = 0;      // 種別コード
    bool DataFlag = false;
    bool GisFlag = false;
    bool PicFlag = false;
    bool GNameFlag = false;
    bool KsnNameFlag = false;
    bool JimNameFlag = false;
    bool TDateFlag = false;
    bool BNameFlag = false;
    QString FolderPath;                // data folder of an import candidate
    std::array<int32_t, 4> CsvFlag{};  // 1 basic, 2 literature, 3 unlisted (0 unused)
    std::array<QString, 4> CsvPath;
    QString FileDate;
};
// Arrays of projects are used from index 1; element 0 carries nothing.
using GyomuDataList = std::vector<GyomuData>;

// The six version texts, in the order of the survey data files.
struct VerData {
    QString SystemVer;    // 0 the program
    QString InputVer;     // 1
    QString OutputVer;    // 2
    QString SyukeiVer;    // 3 aggregation
    QString MokurokuVer;  // 4 catalog
    QString MasterVer;    // 5
    // Item 0-5 in that order.
    const QString& item(int i) const;
};

// The project table of the running edition.
QString ProjectTableName();

// Fills g from the project row of code. False without a word when there is
// no such row; false after the error report when a field or a name it looks
// up cannot be read (the record may be partly filled).
bool GetDBGyomuData(int32_t code, GyomuData& g);
// The program version and the current version of the five databases; at the
// first database that cannot be read, one line to the run log and False (the
// items after it keep their values).
bool GetAllDatabaseVer(VerData& v);
// バージョン of the row of バージョン情報 whose カレントバージョン is '1' ("" when
// there is none; True then too). False when the table cannot be read.
bool GetDatabaseVer(Database* db, QString& version);

// One value of one row: field of table where keyField = keyValue (and, when
// keyField2 is not empty, keyField2 = keyValue2). The master database when it
// has the table (unless useInput), else the input database. Values are bound
// parameters; a text, memo, date or yes/no key field compares with the value
// as text. Names are checked against the database's catalog. "" when no row,
// and "" after the error box when the table cannot be read (the run under
// way is stopped then: RunAbortFlag).
QString GetMstData(const QString& table, const QString& field, const QString& keyField, const Value& keyValue,
                   const QString& keyField2, const Value& keyValue2, bool useInput);

// "" for Null; a date/time holding a time alone as "hh:mm"; else the text.
QString GetFieldText(const Field& field);
QString GetFieldText(const Value& value);
// A text enclosed in double quotes loses exactly that pair; any other text
// (also a lone double quote) comes back unchanged.
QString StripQuotes(const QString& text);

}  // namespace fendle::quandel
