#pragma once
// The ordering party's verification windows in the tool's window registry:
// f_Shousa (照査実施者情報入力, VerifierSignOffForm.h) and f_Print (照査結果の印刷,
// PrintWindow.h). The check result sheet f_Check (CheckSheet.h) is not
// registered: the import shows it modally for each project it reads.

#include <QWidget>

namespace fendle::quandel {

// Registers f_Shousa and f_Print (called by RegisterToolWindows).
void RegisterVerifyWindows();

// Places a window in the middle of its owner (the window it is transient
// for); nothing when it has none.
void CentreOnOwner(QWidget* window);

}  // namespace fendle::quandel
