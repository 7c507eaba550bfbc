#pragma once
// The two drawings of a page of the vegetation cross-section sheet: the
// surveyors' picture of the section (rows 8-40 of the page) and the band
// table below it (rows 41-65), a group of text boxes, one a cell of a work
// table the sheet sizes to the texts. Both are fitted into their area of
// columns B:H by one rule: at most 95 % of the area's width and height,
// the aspect ratio kept, never enlarged, centred.

#include "platform/text/Value.h"
#include "reports/frame/ReportPictures.h"  // FitDrawingToArea

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace fendle {

namespace xlsx {
class Shape;
class Worksheet;
}  // namespace xlsx

// The area of a page's drawing: columns B:H of rows firstRow … lastRow.
struct SectionArea {
    double left = 0, top = 0, width = 0, height = 0;
};
SectionArea SectionDrawingArea(const xlsx::Worksheet* ws, long firstRow, long lastRow);
// Resizes and moves the shape (a picture or a group) into that area.
void FitShapeToArea(xlsx::Worksheet* ws, xlsx::Shape* shape, long firstRow, long lastRow);

// One species row of a cross-section (T_植物_断面調査票1_2), in 距離1, 距離2,
// 群落名, 出力順 order.
struct SectionSpeciesRow {
    double from = 0, to = 0;
    QString community;
    int32_t layer = 0;  // 植生階層コード: 1 tall-tree, 2 sub-tree, 3 shrub, 4 herb
    QString species;
};

// The band table: one column a band (its range, the species of its four
// layers one a line, its community) after the column of row headings.
struct BandTable {
    static constexpr int kRows = 6;  // range, four layers, community
    std::vector<std::array<QString, kRows>> columns;
};
BandTable BuildBandTable(const std::vector<SectionSpeciesRow>& rows);

// What the drawings of one sheet share: the text boxes are named "wShp" and
// a number that runs over the whole sheet.
struct SectionDrawingRun {
    QString entry;          // names the report entry in log lines
    int32_t textBoxes = 0;  // the next text box's number
    QString pictureFolder;  // the project's cross-section folder (ending in "/"), empty when it has none
};

// PlaceSectionPicture: the page's picture at its natural size, moving with
// its cells, fitted into rows top+7 … top+39; or "画像がありません" in B of
// row top+7 when the stored name is empty, not one file name of the folder
// (a log line) or no file there. Returns the picture (null when none).
xlsx::Shape* PlaceSectionPicture(xlsx::Worksheet* ws, long top, const Value& storedName, const SectionDrawingRun& run);

// DrawBandTable: the band table of the page whose top row is top, as a group
// of text boxes fitted into rows top+40 … top+64, moving with its cells; the
// work table (rows top+101 … top+106 from column AY) is gone afterwards.
// Nothing is drawn for a section without species rows. Returns the group.
xlsx::Shape* DrawBandTable(xlsx::Worksheet* ws, long top, const std::vector<SectionSpeciesRow>& rows, SectionDrawingRun& run);

}  // namespace fendle
