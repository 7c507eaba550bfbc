#pragma once
// The workbook list of a project's species-name findings: the place-view
// check list, two rows per finding, 29 findings a page, on a copy of the
// check-list template. Written into the data folder and opened with the
// desktop's spreadsheet program.

#include "platform/xlsx/Workbook.h"
#include "species/NameCheck.h"

#include <QString>
#include <vector>

namespace fendle {

// File names: the template beside the programs, the list in the data folder.
QString ErrListTemplatePath();
QString ErrListOutputPath();

bool OutputErrList(const NameCheckSession& session);
bool OutputErrData(xlsx::Workbook*& wb, const std::vector<ErrCheckRow>& rows, const QString& templateSheet);
bool OutputHed(xlsx::Worksheet* ws, const std::vector<ErrCheckRow>& rows);
bool OutputData(xlsx::Worksheet* ws, const std::vector<ErrCheckRow>& rows, xlsx::Worksheet* templateSheet);

}  // namespace fendle
