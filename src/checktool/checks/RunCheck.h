#pragma once
// The check runner. Every check button of the quantity-check window
// (family 0) and the quality-check window (family 1) calls RunCheck; the
// check index is family × 10 + button:
//    0 調査数量チェック           1 現地調査確認種数チェック   2 未掲載種チェック
//    3 入力データ一覧チェック (no check stands behind it)
//   10 種コードチェック           11 調査データ整合性チェック
//   12 機種依存文字チェック       13 GIS整合性チェック
//
// A run holds the tool's one ToolRun, shows the progress window (mode 2,
// the title as caption, 中断 enabled), starts the program's spreadsheet
// application, makes a one-sheet workbook, lets the check fill it and saves
// it as "<title>.xlsx" in the result folder (CheckResultFolder, created when
// missing), once and only when the check succeeded, straight to its name
// through the workbook writer (a temporary file beside it, renamed once over
// the earlier result), so a failed or stopped check keeps the earlier file.
// Then "終了しました。ファイルを開きますか？" opens it with OpenInExcel on Yes;
// a failure ends with "中断しました。". The GIS check (13) writes
// "<title>.csv" instead, the same way (os::WriteFileReplacing), and Yes
// opens it with ShellFileApp.
//
// The checks read the databases only. They poll CheckStopped() between
// tables and records: it lets window events run (so 中断 can be pressed)
// and tells whether the run was asked to stop.

#include "checktool/shell/ProjectRecord.h"
#include "platform/xlsx/Workbook.h"

#include <QString>
#include <QWidget>
#include <cstdint>

namespace fendle::quandel {

class f_Prog;

bool RunCheck(int family, int index, int32_t code, QWidget* owner);

// Fills ToolState().CheckTitles (21 entries; unused ones empty).
void InitCheckTitles();
// The title of a check index ("" for an index without a check title).
QString CheckTitle(int checkIndex);
// Runs the check of one index into the workbook's active sheet (index 13:
// into resultPath). False for an index without a check.
bool CheckData(int checkIndex, const GyomuData& g, xlsx::Workbook* wb, const QString& resultPath);
// Column A 4 wide; columns first to last auto-fitted plus one; printed one
// page wide; A1 selected.
void FitResultColumns(xlsx::Worksheet* ws, long first, long last);

// DataPath & "チェック結果/", ending in "/".
QString CheckResultFolder();
// The result file of a check index in the result folder.
QString CheckResultPath(int checkIndex);

// The progress window of the running check (null outside a run).
f_Prog* CheckProgress();
// Lets window events run; true when the running check is to stop.
bool CheckStopped();
// The common head of a result sheet: B2 "【業務名】", C2 the project name.
void WriteResultHead(xlsx::Worksheet* ws, const GyomuData& g);
// Continuous thin borders on all edges and inside lines of the range.
bool SetResultBorders(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2);

}  // namespace fendle::quandel
