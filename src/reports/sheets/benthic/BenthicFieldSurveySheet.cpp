// T_Genchichosa1_2 (m_T_Genchichosa1_2): the benthic field survey sheet 1-2
// (現地調査 202) is the blank form of the template workbook: the entry writes
// nothing into it. The form is kept under the report's name (a workbook
// keeps one sheet, so the frame leaves this copy when it deletes its
// template copy), and the surveyor prints it to fill in by hand.

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"

#include "platform/xlsx/Worksheet.h"

namespace fendle {

namespace {

bool T_Genchichosa1_2(const QString& sheetName)
{
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("T_Genchichosa1_2"));
    }
    return false;
}

const bool registeredBlankForm = RegisterReportModule(
    QStringLiteral("T_Genchichosa1_2"), [](const ReportEntryArgs& a) { return T_Genchichosa1_2(a.sheetName); });

}  // namespace

}  // namespace fendle
