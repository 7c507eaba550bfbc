#pragma once
// The report run: turns the chosen reports of one 様式 into workbooks in the
// project's output folder (one per report part, each from a copy of the
// part's template sheet, filled by the part's report module through the
// dispatch), or prints or previews the workbooks made earlier.
//
// A part's workbook is written under a temporary name beside its file and
// renamed over it only when the part is complete, so a part that fails, is
// cancelled or cannot be saved leaves the earlier file as it was. The run's
// last message lists every part it did not make, with the reason.

#include "reports/frame/ReportLibrary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace fendle {

// Processing modes of a run.
enum ChohyoMode : int16_t { kChohyoCreate = 0, kChohyoPrint = 1, kChohyoPreview = 2 };

// Runs the reports of 様式 yosiki with the given 帳票IDs (empty: every report
// of the 様式) for the project of ReportLib.KihonData. owner is the window that
// started the run (the progress window gives it back the focus), or null.
// False when the settings check or the report list failed; True otherwise.
bool CreateExcelMain(int16_t mode, int16_t yosiki, const QList<int32_t>& ids, QWidget* owner);

// The printer (print and preview only), the output root, the project's output
// folder (created when missing; its name, the survey management number, must
// be one path component) and the template workbook; a message for what fails.
bool CheckOutputSettings(int16_t yosiki, int16_t mode);
bool IsPrinterReady();

// Makes the workbook of every entry; files receives the paths made and the
// existing files the user kept. False when the run was cancelled.
bool CreateChohyoFiles(int16_t yosiki, const QList<ChohyoEntry>& entries, QStringList& files);
// Prints (mode 1) or previews (mode 2) the workbook of every entry.
void PrintChohyoFiles(const QList<ChohyoEntry>& entries, int16_t mode);

// OutputFolder & 業務コード & "_" & 帳票名 & ".xlsx".
QString GetChohyoFileName(const ChohyoEntry& entry);
// The template workbook of a project: "基図Frm.xlsx" for the base map,
// "ダム_プランクトンFrm.xlsx" for plankton, else the group's word & "Frm.xlsx",
// with "ダム_" before it in the dam edition; empty for an unknown group.
QString TemplateFileName(int32_t systemflag, int32_t bunyaCode, int32_t shubetsuCode);

// The dispatch call point: runs the report module of one part on
// ReportLib.OutputWorkbook, which holds the template copy
// ReportLib.TemplateSheetName. True when the part is complete. A part that
// cannot be made says why through NoteChohyoNotMade.
bool DispatchChohyo(int16_t yosiki, const ChohyoEntry& entry);

}  // namespace fendle
