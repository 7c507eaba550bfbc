/*
 * Turns a stored picture name into a file path, places that picture shrunk and centred in a merged
 * cell area, and sets up sheets that hold one picture a block. A path grows from project folder to
 * stored name to the joined whole; a step that fails gives an empty string, which PictureInFolder
 * passes on and PlacePictureInArea answers with false. Block sheets get two callbacks on the
 * report's spec, one adding pages and one setting breaks and print area, both reckoning rows with
 * PictureBlockPages::lastRow.
 */
#include "reports/frame/ReportPictures.h"

#include <QFileInfo>
#include <algorithm>

#include "foundation/ErrorBox.h"
#include "projects/ProjectRecord.h"
#include "foundation/ExcelOps.h"
#include "platform/db/Recordset.h"
#include "platform/os/FileOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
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
    // Only the text of the path is built; a folder that does not exist shows up later, when
    // PlacePictureInArea finds no file.
    return os::WithSlash(ReportLib.AppConfig.DataPath) + number + u'/' + subFolder + u'/';
}

QString StoredPictureName(const Field& field) { return StoredPictureName(field.Value()); }

QString StoredPictureName(const Value& stored)
{
    return stored.isNullOrEmpty() ? QString() : vb::CStr(stored);
}

QString PictureInFolder(const QString& folder, const QString& fileName, const QString& entryName)
{
    // The trim serves this test alone: the name is joined with its blanks kept. A blank name means
    // no picture and leaves no log line.
    if (folder.isEmpty() || fileName.trimmed().isEmpty()) return QString();
    if (!IsSinglePathComponent(fileName)) {
        ReportLogLine(QStringLiteral("[%1] ファイル名が正しくないため、図を貼り付けません。(%2)").arg(entryName, fileName));
        return QString();
    }
    return folder + fileName;
}

DrawingFit FitDrawingToArea(double W, double H, double w, double h)
{
    constexpr double kShare = 0.95;
    DrawingFit f{w, h, 0, 0};
    if (w > 0 && h > 0 && W > 0 && H > 0) {
        const double R = H / W, r = h / w;
        // Bit 1 says the width is over its share, bit 2 the height, so 3 means both.
        const int over = (kShare * W < w ? 1 : 0) + (kShare * H < h ? 2 : 0);
        auto byWidth = [&] { f.width = kShare * W; f.height = f.width * r; };
        auto byHeight = [&] { f.height = kShare * H; f.width = f.height / r; };
        switch (over) {
        case 1: byWidth(); break;
        case 2: byHeight(); break;
        case 3:
            // The second call replaces the first one's result entirely. Area 200 × 100, drawing
            // 400 × 300: R is 0.5 and r 0.75, so byWidth gives 190 × 142.5, still too high, and
            // byHeight settles on 126.7 × 95.
            if (r > 1.0) {
                byHeight();
                if (r < R) byWidth();
            } else {
                byWidth();
                if (r > R) byHeight();
            }
            break;
        default: break;
        }
    }
    f.left = (W - f.width) / 2;
    f.top = (H - f.height) / 2;
    return f;
}

bool PlacePictureInArea(xlsx::Worksheet* ws, long row, long column, const QString& path)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile()) return false;
    const xlsx::Range area = ws->cells(int(row), int(column)).mergeArea();
    QString why;
    // The picture is embedded in the workbook (never linked to its file).
    xlsx::Shape* pic = ws->addPicture(path, area.left(), area.top(), 0, 0, &why);
    if (!pic) throw VbError(1004, why.isEmpty() ? QStringLiteral("図を挿入できません。") : why);
    pic->lockAspect = true;
    const DrawingFit f = FitDrawingToArea(area.width(), area.height(), pic->naturalWidth, pic->naturalHeight);
    ws->setShapeHeight(pic, f.height);
    ws->setShapeWidth(pic, f.width);
    // The fit's offsets count from the area's corner, so the area's own position on the sheet is
    // added.
    ws->setShapeLeft(pic, area.left() + f.left);
    ws->setShapeTop(pic, area.top() + f.top);
    pic->placement = xlsx::xlMove;
    // Kept at the resolution of its placed size, so a sheet of camera-sized
    // pictures holds no more than its pages show.
    xlsx::FitPictureToPlacedSize(*pic);
    return true;
}

long PictureBlockPages::lastRow(long count)
{
    // Rounds up to whole pages, and a count of 0 still takes one: 3 pictures need 2 pages and end
    // at row 4 + 2 × 70 = 144.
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
        // The template ends at row 3504, so up to 100 pictures copy nothing; 101 need row 3574,
        // and one copy of rows 3435 to 3504 goes in at 3505.
        for (long dest = lastTemplateRow + 1; dest <= lastNeeded; dest += pageRows) {
            // Tested before each copy, so no page is begun that would run past the sheet's last
            // row.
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
        // The first page starts without a break. With 3 pictures the only break is at row 75,
        // since the next top, 145, lies past row 144.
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
