#include "reports/frame/ReportPictures.h"

#include <algorithm>

#include "foundation/ErrorBox.h"
#include "projects/ProjectRecord.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportRunner.h"

namespace fendle {

QString ProjectPictureFolder(const QString& subFolder, const QString& entryName)
{
    const QString number = ReportLib.KihonData.調査管理番号;
    if (!IsKanriNumberComponent(number)) {
        ReportLogLine(QStringLiteral("[%1] 調査管理番号がフォルダ名にできないため、図を貼り付けません。(%2)").arg(entryName, number));
        return QString();
    }
    QString base = ReportLib.AppConfig.DataPath;
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    return base + number + u'/' + subFolder + u'/';
}

QString PictureInFolder(const QString& folder, const QString& fileName, const QString& entryName)
{
    if (folder.isEmpty() || fileName.trimmed().isEmpty()) return QString();
    if (!IsSinglePathComponent(fileName)) {
        ReportLogLine(QStringLiteral("[%1] ファイル名が正しくないため、図を貼り付けません。(%2)").arg(entryName, fileName));
        return QString();
    }
    return folder + fileName;
}

long PictureBlockPages::lastRow(long count)
{
    const long pages = (std::max(count, 1L) + kBlocksPerPage - 1) / kBlocksPerPage;
    return kHeaderRows + pages * kBlocksPerPage * kBlockRows;
}

void UsePictureBlockPages(ReportModuleSpec& spec, long lastColumn)
{
    using P = PictureBlockPages;
    constexpr long pageRows = P::kBlocksPerPage * P::kBlockRows;
    // One picture every 35 rows of the template's own blocks, no row copies.
    spec.pages = FixedPageLayout{P::kBlockRows, P::kHeaderRows, 1, P::kBlockRows, lastColumn};
    spec.preparePages = [](xlsx::Worksheet* ws, long count) {
        const long lastTemplateRow = P::lastRow(P::kTemplateBlocks);
        const long lastNeeded = P::lastRow(count);
        for (long dest = lastTemplateRow + 1; dest <= lastNeeded; dest += pageRows) {
            if (dest + pageRows - 1 > xlsx::kMaxRows)
                throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
            ws->copyRows(int(lastTemplateRow - pageRows + 1), int(lastTemplateRow), int(dest));
            SetRowPageBreak(ws, dest);
        }
    };
    // The print area ends with the last page that holds a picture; each of
    // its pages after the first starts at a page break, and no break lies beyond it.
    spec.afterRecords = [lastColumn](xlsx::Worksheet* ws, long count, long) {
        const long lastRow = P::lastRow(count);
        for (long top = P::kFirstRow + pageRows; top <= lastRow; top += pageRows) SetRowPageBreak(ws, top);
        SetPrintAreaRows(ws, lastColumn, lastRow);
    };
}

void PreparePictureBlockNoData(xlsx::Worksheet* ws, long lastColumn)
{
    using P = PictureBlockPages;
    SetWrapText(ws, false, P::kFirstRow, 1);
    // The first page only, not the template's every empty block, and no break after it.
    SetPrintAreaRows(ws, lastColumn, P::lastRow(1));
}

}  // namespace fendle
