// C_JyuyosyuSyudanbunpuItizu, C_SyuryoIchizu: the bird map sheets 重要種及び集団分布地位置図 (整理 402,
// pages of 35 rows, the river's name in the header of both editions) and
// 鳥類狩猟位置図 (事前調査 402, pages of 49 rows, the river or dam name by
// edition). One page a picture, copied from the template page with its
// header and a break above it; the picture placed into the merged area that
// starts at A5, the print area over every page. The pictures come from the
// project's "SyudanBunpu" and "Syuryo" folders; a stored name that is no
// single path component leaves its picture out with a log line.
// Tables T_鳥類_重要種及び集団分布地位置図 and T_鳥類狩猟位置図, the project's
// code bound.
//
// The twins differ only in their layout row; one routine writes both.

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <memory>

namespace fendle {

namespace bird_map_pictures {

constexpr long kHeaderRows = 4, kLastColumn = 20;

struct MapSheet {
    const char* tag;
    const char* table;
    const char* folder;          // the project's picture folder
    long pageRows;
    SurveyHeaderLayout header;
    bool hideAutomaticPageBreaks;
    bool splitAreaWithoutData;   // no maps: the picture area is split (it holds B6)
};

const MapSheet kColonyMap{
    .tag = "C_JyuyosyuSyudanbunpuItizu",
    .table = "T_鳥類_重要種及び集団分布地位置図",
    .folder = "SyudanBunpu",
    .pageRows = 35,
    .header = KihonHeader::A,
    .hideAutomaticPageBreaks = false,
    .splitAreaWithoutData = true,
};
const MapSheet kHuntingMap{
    .tag = "C_SyuryoIchizu",
    .table = "T_鳥類狩猟位置図",
    .folder = "Syuryo",
    .pageRows = 49,
    .header = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::ByEdition),
    .hideAutomaticPageBreaks = true,
    .splitAreaWithoutData = false,
};

bool WriteMapSheet(const MapSheet& map, const QString& sheetName)
{
    const QString entry = QString::fromUtf8(map.tag);
    auto folder = std::make_shared<QString>();
    ReportModuleSpec spec;
    spec.entryName = entry;
    spec.table = QString::fromUtf8(map.table);
    spec.hideAutomaticPageBreaks = map.hideAutomaticPageBreaks;
    spec.writeHeader = [&map, entry, folder](xlsx::Worksheet* ws) {
        *folder = ProjectPictureFolder(QString::fromUtf8(map.folder), entry);
        WriteSurveyHeader(ws, map.header);
    };
    if (map.splitAreaWithoutData) {
        spec.writeNoData = [](xlsx::Worksheet* ws) {
            ws->unmerge(xlsx::CellRect{6, 2, 6, 2});
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
        };
    }
    spec.pages = FixedPageLayout{map.pageRows, kHeaderRows, 1, map.pageRows, kLastColumn};
    spec.writeRecord = [entry, folder](ReportRecord& r) {
        // The name as the map entry stored it: a blank at its end belongs to the file's name.
        const QString name = StoredPictureName(r.rs->Fields(QStringLiteral("ファイル名")));
        if (name.isEmpty()) return;
        const QString path = PictureInFolder(*folder, name, entry);
        // A missing file leaves its page without a picture.
        if (!path.isEmpty()) InsertPictureInCell(r.sheet, r.row, 1, path);
    };
    return RunReportModule(spec, sheetName);
}

const bool registeredColonyMap = RegisterReportModule(QStringLiteral("C_JyuyosyuSyudanbunpuItizu"), [](const ReportEntryArgs& a) {
    return WriteMapSheet(kColonyMap, a.sheetName);
});
const bool registeredHuntingMap = RegisterReportModule(
    QStringLiteral("C_SyuryoIchizu"), [](const ReportEntryArgs& a) { return WriteMapSheet(kHuntingMap, a.sheetName); });

}  // namespace bird_map_pictures

}  // namespace fendle
