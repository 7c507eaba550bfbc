/*
 * Builds a sheet in two nested passes: MakeRoundSheet walks the districts, and writeRounds walks
 * the rounds of the current one. Both work on one RoundSheet, whose page count tells the step
 * callbacks where to write. The survey headers are written before the pages begin, and the pages
 * are finished only when the run was not cancelled.
 */
#include "reports/sheets/benthic/BenthicRoundSheet.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

void RoundSheet::progress() { SetProgBarValue(int32_t(++progressCount)); }

bool RoundSheetCancelled()
{
    QCoreApplication::processEvents();
    return ReportLib.CancelFlag;
}

namespace {

// Val reads only a leading number, so text without one gives key 0.
int32_t key(Recordset& rs, const QString& field) { return vb::CLng(vb::Val(NumToText(rs.Fields(field)))); }

// Every round of one district; a district without rounds gives its page back.
void writeRounds(const RoundSheetSteps& steps, RoundSheet& s, Recordset& district)
{
    const int32_t districtNo = key(district, QStringLiteral("調査地区"));
    RecordsetPtr rs = RequireReportRows(steps.roundTable, QStringLiteral("調査地区=?"), {districtNo});
    if (rs->Eof()) {
        CloseRecordset(rs);
        s.pages.dropLastPage();
        return;
    }
    while (!rs->Eof()) {
        // Leaves only this loop; the caller sees the cancel through ReportLib.CancelFlag.
        if (RoundSheetCancelled()) break;
        // Taken before writeRound, which may add pages: a round that starts on page 3 and runs to
        // page 5 still has page 3's district rows repeated for the next round.
        const long first = s.pages.pageCount();
        steps.writeRound(s, first, districtNo, *rs);
        s.progress();
        rs->MoveNext();
        if (!rs->Eof()) s.pages.addPage(steps.districtRows, 1, first);
    }
    CloseRecordset(rs);
}

}  // namespace

bool MakeRoundSheet(const RoundSheetSteps& steps, const QString& sheetName)
{
    ReportLogScope logScope;
    // Declared outside the try so that the close after the catch can reach it.
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        RoundSheet s(ws, steps.page);
        WriteSurveyHeader(ws, steps.header);
        for (const SurveyHeaderLayout& h : steps.moreHeaders) WriteSurveyHeader(ws, h);
        // The bar moves once per district and once per round, so 3 districts and 8 rounds need 11
        // rows counted here.
        long total = 0;
        for (const QString& table : steps.tables) {
            if (!OpenReportRows(table, rs)) return false;
            total += GetRecordCount(rs);
            CloseRecordset(rs);
        }
        SetProgBarMax(int32_t(total));
        if (!OpenReportRows(steps.tables.value(0), rs)) return false;
        if (rs->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        s.pages.begin();
        while (!rs->Eof()) {
            // A cancel anywhere, during the last district too, ends the sheet unsaved.
            if (RoundSheetCancelled()) break;
            steps.writeDistrict(s, s.pages.pageCount(), *rs);
            writeRounds(steps, s, *rs);
            if (ReportLib.CancelFlag) break;
            s.progress();
            rs->MoveNext();
            // Added only when another district follows, so no blank page ends the sheet.
            if (!rs->Eof()) s.pages.addPage();
        }
        CloseRecordset(rs);
        if (ReportLib.CancelFlag) return false;
        s.pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(steps.tag);
    }
    CloseRecordset(rs);
    return false;
}

}  // namespace fendle
