// K_DanmenChousa1: the base map's vegetation
// cross-section sheet 植生断面調査票 (現地調査 356, both editions): one page of
// 66 rows a cross-section (survey district and round) of T_植物_断面調査票1 in
// 出力順, with the survey header, the section's dates, river (or dam-lake
// area), district number and name in row 5, the surveyors' picture in rows
// 8-40 and the band table of T_植物_断面調査票1_2 in rows 41-65
// (CrossSectionDrawing). The template page stays on top as the master while
// the pages are copied below it, each behind a manual row break, and goes at
// the end; the sheet keeps the template's page setup (no print area).

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/basemap/CrossSectionDrawing.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <map>

namespace fendle {

namespace cross_section_sheet {

const QString kEntry = QStringLiteral("K_DanmenChousa1");
const QString kSections = QStringLiteral("T_植物_断面調査票1");
const QString kSpecies = QStringLiteral("T_植物_断面調査票1_2");

constexpr long kPageRows = 66;
constexpr long kSheetKind = 3;
// Survey header: B, D, E, F (河川名 or ダム名 by edition), H of row 2.
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({2, 4, 5, 6, 8}, SurveyHeaderLayout::RiverOrDam::ByEdition);
constexpr long kSectionRow = 4;  // page row 5, from the page's top row
constexpr long kMessageRow = 7;  // page row 8: the no-data text in B

using SectionKey = std::pair<int32_t, int32_t>;  // 調査地区, 調査回

int32_t keyNumber(const Field& f) { return f.Value().isNull() ? 0 : vb::CLng(f.Value()); }

// The species rows of every section of the project, read once, each
// section's rows in 距離1, 距離2, 群落名, 出力順 order. False when the table
// could not be opened (OpenRecordsetDb has told the user): the pages then
// have no band tables.
bool readSpecies(std::map<SectionKey, std::vector<SectionSpeciesRow>>& out)
{
    RecordsetPtr rs;
    if (!OpenReportRows(kSpecies, rs, QString(), {}, QStringLiteral("調査地区, 調査回, 距離1, 距離2, 群落名, 出力順"))) return false;
    for (; !rs->Eof(); rs->MoveNext()) {
        SectionSpeciesRow r;
        r.from = vb::CDbl(vb::Nz(rs->Fields(QStringLiteral("距離1")).Value(), Value(0.0)));
        r.to = vb::CDbl(vb::Nz(rs->Fields(QStringLiteral("距離2")).Value(), Value(0.0)));
        r.community = NullToText(rs->Fields(QStringLiteral("群落名")));
        r.layer = keyNumber(rs->Fields(QStringLiteral("植生階層コード")));
        r.species = NullToText(rs->Fields(QStringLiteral("種名")));
        out[{keyNumber(rs->Fields(QStringLiteral("調査地区"))), keyNumber(rs->Fields(QStringLiteral("調査回")))}].push_back(r);
    }
    CloseRecordset(rs);
    return true;
}

// The error box of the sheet: the error's text, the module's mark and the
// error's source, once; the sheet then ends with False (no retry).
void showError()
{
    try {
        throw;
    } catch (const SheetAborted&) {
        return;
    } catch (const VbError& e) {
        MsgBox(e.info().description + QStringLiteral(" Genchi_17 ") + e.info().source, vbExclamation, QStringLiteral("_ｴﾗｰﾒｯｾｰｼﾞ"));
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()) + QStringLiteral(" Genchi_17 "), vbExclamation, QStringLiteral("_ｴﾗｰﾒｯｾｰｼﾞ"));
    } catch (...) {
        MsgBox(QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。 Genchi_17 "), vbExclamation,
               QStringLiteral("_ｴﾗｰﾒｯｾｰｼﾞ"));
    }
}

void writeSectionHeader(xlsx::Worksheet* ws, long row, Recordset& rs)
{
    SetCellText(ws, row, 2,
                FormatDateRange(NullToText(rs.Fields(QStringLiteral("調査年月日1"))), NullToText(rs.Fields(QStringLiteral("調査年月日2"))),
                                false, 1));
    const bool river = ReportLib.AppConfig.Systemflag == 0;
    SetCellText(ws, row, 3, NullToText(rs.Fields(river ? QStringLiteral("河川名") : QStringLiteral("ダム湖環境エリア区分"))));
    SetCellText(ws, row, 5, NullToText(rs.Fields(QStringLiteral("地区番号"))));
    SetCellText(ws, row, 7, NullToText(rs.Fields(QStringLiteral("地区名"))));
}

bool K_DanmenChousa1(int32_t kind, const QString& sheetName)
{
    if (kind != kSheetKind) return false;
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        if (!OpenReportRows(kSections, rs)) return false;
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) {
            CloseRecordset(rs);
            return false;
        }
        WriteSurveyHeader(ws, kHeader);
        long top = kPageRows + 1;
        ws->copyRows(1, int(kPageRows), int(top));

        const long count = GetRecordCount(rs);
        if (count == 0) {
            SetCellText(ws, top + kMessageRow, 2, QStringLiteral("対象データがありません"));
        } else {
            std::map<SectionKey, std::vector<SectionSpeciesRow>> species;
            readSpecies(species);
            SectionDrawingRun drawing;
            drawing.entry = kEntry;
            drawing.pictureFolder = ProjectPictureFolder(QStringLiteral("Danmen"), kEntry);
            SetProgBarMax(int32_t(count));
            for (long written = 0; !rs->Eof(); ++written) {
                QCoreApplication::processEvents();
                if (ReportLib.CancelFlag) {
                    CloseRecordset(rs);
                    return false;
                }
                if (written > 0) {
                    top += kPageRows;
                    if (top + kPageRows > xlsx::kMaxRows)
                        throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
                    ws->copyRows(1, int(kPageRows), int(top));
                    SetRowPageBreak(ws, top);
                }
                writeSectionHeader(ws, top + kSectionRow, *rs);
                const auto it = species.find({keyNumber(rs->Fields(QStringLiteral("調査地区"))), keyNumber(rs->Fields(QStringLiteral("調査回")))});
                if (it != species.end()) DrawBandTable(ws, top, it->second, drawing);
                try {
                    PlaceSectionPicture(ws, top, rs->Fields(QStringLiteral("ファイル名")).Value(), drawing);
                } catch (const VbError&) {
                    // A file that holds no picture: the sheet's box for it, its
                    // picture area left empty, and the next section still written.
                    showError();
                }
                rs->MoveNext();
                SetProgBarValue(int32_t(written + 1));
            }
        }
        // The master page goes; the pages, their pictures and band tables move up.
        ws->deleteRows(1, int(kPageRows));
        ws->activeCell = QStringLiteral("A1");
        CloseRecordset(rs);
        return true;
    } catch (...) {
        showError();
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(kEntry, [](const ReportEntryArgs& a) { return K_DanmenChousa1(a.number, a.sheetName); });

}  // namespace cross_section_sheet

}  // namespace fendle
