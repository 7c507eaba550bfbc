// PlaceSectionPicture and DrawBandTable of the vegetation cross-section
// sheet.

#include "reports/sheets/basemap/CrossSectionDrawing.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/os/ProgramFolder.h"
#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportTextHelpers.h"

#include <QFileInfo>

namespace fendle {

namespace cross_section_drawing {

constexpr long kFirstColumn = 2, kLastColumn = 8;  // B:H
constexpr long kPictureRow = 7, kPictureLastRow = 39;  // page rows 8-40, from the page's top row
constexpr long kBandRow = 40, kBandLastRow = 64;       // page rows 41-65
constexpr long kWorkRow = 101;                         // the work table's first row, below the page
constexpr long kWorkColumn = 51;                       // AY: the row headings

const char16_t* const kHeadings[BandTable::kRows] = {u"範囲", u"高木層", u"亜高木層", u"低木層", u"草本層", u"群落名"};

// A distance as plain decimal text: 5 → "5", 12.5 → "12.5".
QString distanceText(double d) { return QString::number(d, 'g', 15); }

}  // namespace cross_section_drawing

SectionArea SectionDrawingArea(const xlsx::Worksheet* ws, long firstRow, long lastRow)
{
    using namespace cross_section_drawing;
    SectionArea a;
    a.left = ws->columnLeft(int(kFirstColumn));
    a.top = ws->rowTop(int(firstRow));
    a.width = ws->columnLeft(int(kLastColumn + 1)) - a.left;
    a.height = ws->rowTop(int(lastRow + 1)) - a.top;
    return a;
}

void FitShapeToArea(xlsx::Worksheet* ws, xlsx::Shape* shape, long firstRow, long lastRow)
{
    const SectionArea a = SectionDrawingArea(ws, firstRow, lastRow);
    const DrawingFit f = FitDrawingToArea(a.width, a.height, shape->width, shape->height);
    if (f.width != shape->width) ws->setShapeWidth(shape, f.width);
    if (f.height != shape->height) ws->setShapeHeight(shape, f.height);
    ws->setShapeLeft(shape, a.left + (a.width - shape->width) / 2);
    ws->setShapeTop(shape, a.top + (a.height - shape->height) / 2);
}

BandTable BuildBandTable(const std::vector<SectionSpeciesRow>& rows)
{
    using namespace cross_section_drawing;
    BandTable t;
    if (rows.empty()) return t;
    std::array<QString, BandTable::kRows> headings;
    for (int i = 0; i < BandTable::kRows; ++i) headings[size_t(i)] = QString::fromUtf16(kHeadings[i]);
    t.columns.push_back(headings);
    QString previousRange, previousCommunity;
    bool first = true;
    for (const SectionSpeciesRow& r : rows) {
        const QString range = distanceText(r.from) + QStringLiteral("～") + distanceText(r.to);
        if (first || range != previousRange || r.community != previousCommunity) {
            std::array<QString, BandTable::kRows> band;
            band[0] = range + QStringLiteral("m");
            band[5] = r.community;
            t.columns.push_back(band);
        }
        first = false;
        if (r.layer >= 1 && r.layer <= 4) {
            QString& cell = t.columns.back()[size_t(r.layer)];
            cell = cell.isEmpty() ? r.species : cell + u'\n' + r.species;
        }
        previousRange = range;
        previousCommunity = r.community;
    }
    return t;
}

xlsx::Shape* PlaceSectionPicture(xlsx::Worksheet* ws, long top, const Value& storedName, const SectionDrawingRun& run)
{
    using namespace cross_section_drawing;
    const long row = top + kPictureRow;
    // Only a file of the project's cross-section folder: a stored path of
    // any other place (or one naming a parent folder) is left out. The name
    // is taken as stored: the cross-section form keeps it as typed and
    // copies the picture under it, blanks at its ends included.
    const QString name = storedName.isNullOrEmpty() ? QString() : vb::CStr(storedName);
    const QString path = name.isEmpty() ? QString() : PictureInFolder(run.pictureFolder, name, run.entry);
    if (path.isEmpty() || !QFileInfo(path).isFile() || QFileInfo(path).fileName() != name) {
        SetCellText(ws, row, kFirstColumn, QStringLiteral("画像がありません"));
        return nullptr;
    }
    QString why;
    xlsx::Shape* pic = ws->addPicture(path, ws->columnLeft(int(kFirstColumn)), ws->rowTop(int(row)), 0, 0, &why);
    if (!pic) throw VbError(1004, why.isEmpty() ? QStringLiteral("図を挿入できません。") : why);
    pic->lockAspect = true;
    ws->setShapeHeight(pic, pic->naturalHeight);
    ws->setShapeWidth(pic, pic->naturalWidth);
    pic->placement = xlsx::xlMove;
    FitShapeToArea(ws, pic, row, top + kPictureLastRow);
    // Kept at the resolution of its placed size, so a sheet of many camera
    // pictures holds no more than its pages show.
    xlsx::FitPictureToPlacedSize(*pic);
    return pic;
}

xlsx::Shape* DrawBandTable(xlsx::Worksheet* ws, long top, const std::vector<SectionSpeciesRow>& rows, SectionDrawingRun& run)
{
    using namespace cross_section_drawing;
    const BandTable table = BuildBandTable(rows);
    if (table.columns.empty()) return nullptr;
    const long n = long(table.columns.size());
    const long firstRow = top + kWorkRow, lastRow = firstRow + BandTable::kRows - 1;
    const long lastColumn = kWorkColumn + n - 1;
    if (lastColumn > xlsx::kMaxCols || lastRow > xlsx::kMaxRows)
        throw VbError(1004, QStringLiteral("植生断面の帯が多すぎるため、表を作成できません。"));

    // The work table, sized to its texts (the layer rows and every column 2
    // points more); a failure there leaves the cells as they are.
    for (long i = 0; i < n; ++i)
        for (int k = 0; k < BandTable::kRows; ++k)
            if (!table.columns[size_t(i)][size_t(k)].isEmpty())
                ws->setText(int(firstRow + k), int(kWorkColumn + i), table.columns[size_t(i)][size_t(k)]);
    try {
        ws->autoFitRows(int(firstRow + 1), int(firstRow + 4));
        for (long r = firstRow + 1; r <= firstRow + 4; ++r) ws->setRowHeight(int(r), ws->rowHeight(int(r)) + 2);
        for (long c = kWorkColumn; c <= lastColumn; ++c) {
            ws->autoFitColumns(int(c), int(c));
            ws->setColumnWidth(int(c), ws->columnWidth(int(c)) + 2);
        }
    } catch (...) {
    }

    // One text box over every work cell, column by column.
    std::vector<xlsx::Shape*> boxes;
    boxes.reserve(size_t(n * BandTable::kRows));
    for (long c = kWorkColumn; c <= lastColumn; ++c)
        for (long r = firstRow; r <= lastRow; ++r) {
            const double left = ws->columnLeft(int(c)), boxTop = ws->rowTop(int(r));
            xlsx::Shape* box = ws->addTextbox(xlsx::msoTextOrientationHorizontal, left, boxTop,
                                              ws->columnLeft(int(c + 1)) - left, ws->rowTop(int(r + 1)) - boxTop);
            box->name = QStringLiteral("wShp") + QString::number(run.textBoxes++);
            box->placement = xlsx::xlFreeFloating;
            const QString text = ws->text(int(r), int(c));
            if (!text.isEmpty()) ws->setShapeText(box, text);
            box->font.name = QStringLiteral("IPAPゴシック");
            box->font.size = 6;
            box->insetTop = 1;
            boxes.push_back(box);
        }
    xlsx::Shape* group = ws->group(boxes);
    if (!group) throw VbError(1004, QStringLiteral("植生断面の表をグループにできません。"));
    FitShapeToArea(ws, group, top + kBandRow, top + kBandLastRow);
    // The table moves with the page's rows when rows above it go.
    group->placement = xlsx::xlMove;

    ws->deleteRows(int(firstRow), int(lastRow));
    ws->deleteColumns(int(kWorkColumn), int(lastColumn));
    return group;
}

}  // namespace fendle
