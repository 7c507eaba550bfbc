#pragma once
// Reading the header file of a data folder on the import side: whether the
// folder is importable in the running edition, the project's group from the
// header's group word, and which of the three CSV files are announced and
// present. The header file and the CSV files are named after the folder, not
// after the 管理番号 line. The folder is a set from outside: both are read
// through os::OutsideFolder (no link on their way, no hidden name, also not
// the folder's own).

#include "checktool/shell/ProjectRecord.h"

#include <QString>

namespace fendle::quandel {

// Reads folder/<folder name>.txt into g and v (fields whose line is absent
// keep their values: hand in cleared records). True when the title line is
// exact, the group word is known and the 管理番号 starts with the running
// edition's letter ("R" river, "D" dam) and is one path component. False
// without a word for a missing or foreign header; a 種別 value that is not a
// whole number gives the box "<GetTxtFileData>" and False. why, when given,
// gets the reason of a refusal, naming the header.
bool GetTxtFileData(const QString& folder, GyomuData& g, VerData& v, QString* why = nullptr);
// BCode and BName from the header's group word: the two base-map words give
// 3 / "環境基図", any other word 分野マスタ's row of that 分野名Ｌ. False when
// no row has it.
bool GetBunyaCode(const QString& word, GyomuData& g);
// 0 for "×"; 1 with path set when the kind's file (Csv/<folder>.csv,
// _bun.csv, _unreg.csv for kinds 1-3) is a regular file reached without a
// link; 2 with an empty path when it is missing or refused (CsvFileRefusal
// says why) or the kind is not 1-3.
int GetCsvFileFlag(const QString& folder, const QString& value, int kind, QString& path);
// The kind's file below the folder ("Csv/<folder>.csv", …; "" for another kind).
QString CsvFileOf(const QString& folder, int kind);
// Why the kind's announced file cannot be read: missing, or refused as
// os::OutsideFolder words it.
QString CsvFileRefusal(const QString& folder, int kind);

}  // namespace fendle::quandel
