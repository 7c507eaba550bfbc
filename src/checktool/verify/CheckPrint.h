#pragma once
// m_Print: the printed check result form. One form per project from its
// check history row (一次チェック履歴) and the verifier sign-off (ShousaData),
// filled into "Check.fed" of the program folder through the form printer
// (platform/print/FormPrinter.h). Each project is a job of its own: driver,
// initialisation with the form file, form, data fields, output, end.
//
// The sixteen data fields (an empty value is not sent, so its field stays
// blank):
//   Data1 業務名, Data2 the river name (both editions), Data3 the ordering
//   office, Data4 調査年度 as stored, Data5 the group short name ("環境基図");
//   DataChk1-5 "○" / "×" for the five confirmations; AData1-3 "合格" /
//   "不合格" for the three automatic results; SData1-3 照査日, 照査者, 担当者.
// The form's JData1-5 (remarks) stay empty.
//
// Where the pages go: to the default printer; without one, into one PDF file
// the user names (PickPrintFile) for the whole print run.

#include "checktool/shell/ProjectRecord.h"
#include "checktool/verify/VerifierSignOff.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

namespace fendle::quandel {

// The form file of the check result form, in the program folder.
inline const QString kCheckFormFile = QStringLiteral("Check.fed");

// Prints one form for each code of codes (element 0 unused) in array order,
// each from a fresh record: the project's row (GetDBGyomuData), its history
// row of printMode (GetDBCheckData) and the sign-off (GetShousaData). A
// project that is not printed (no project or history row, a read, form or
// printer failure; the box says why) does not stop the others. True when
// every project was printed; False when any was not, or after a run-time
// error (box "<ChkPrintMain>"), which ends the run.
bool ChkPrintMain(const std::vector<int32_t>& codes, int printMode, QWidget* owner);

// Reads the eight flags of the project's history row (システムモード = the
// edition flag, 履歴分類コード 1 for print mode 1, else 2) into g. False when
// the history cannot be read (reported by the open) or has no row for the
// project (box "<GetDBCheckData>"); g keeps its flags then.
bool GetDBCheckData(int32_t code, int printMode, GyomuData& g);

// Prints one form of g and sign. False when nothing was printed (PrintInit
// failed, or the page could not be output).
bool PrintCheckForm(QWidget* owner, const GyomuData& g, const ShousaData& sign);

// Starts a job on the form file of the program folder: the file must exist
// ("ファイル[" name "]が見つかりません。"), the driver must open
// ("ＰＲＮドライバーが開けません。") and the form initialise ("プリンタの
// 初期化ができません。"); each failure shows its box with "<PrintInit>" on the
// next line and gives False.
bool PrintInit(const QString& formFile, QWidget* owner);

// Sends one data field; an empty value sends nothing and gives 0.
long PrintFormField(const QString& name, const QString& value, long& handle);

// Sets the output of a print run: the default printer when there is one,
// otherwise one PDF file the user names (owner is the picker's parent). False
// when the user cancelled the picker (nothing is printed then). Give back
// the earlier output with EndPrintOutput.
bool BeginPrintOutput(QWidget* owner);
void EndPrintOutput();

// Answers the PDF file picker in tests: (owner, suggested path) -> path or ""
// (cancelled). While set, every print run goes to the file it names, with or
// without a printer.
using PrintFilePicker = std::function<QString(QWidget* owner, const QString& suggested)>;
void SetPrintFilePickerForTest(PrintFilePicker picker);

}  // namespace fendle::quandel
