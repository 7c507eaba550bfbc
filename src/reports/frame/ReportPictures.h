#pragma once
// Where the report sheets find a project's pictures: the photo folder
// AppConfig.DataPath & 調査管理番号 & "/Photo/" (photo sheets), "/Tiku/"
// (location maps, district and spot alike) or "/Danmen/" (the figures of the
// vegetation cross-sections), where the entry forms store them. The project's 調査管理番号 and a picture's ファイル名 come from data
// (an imported survey data file set among others), so each must be one path
// component before it reaches a path: a name that is not leaves its picture
// out with one line in the library's log, and the sheet goes on.

#include <QString>

namespace fendle {

class Field;
class Value;
struct ReportModuleSpec;
namespace xlsx {
class Worksheet;
}

// The project's picture folder (ending in "/") of the sub-folder ("Photo",
// "Tiku"); empty, with a log line naming the report entry, when the
// project's 調査管理番号 is no single path component.
QString ProjectPictureFolder(const QString& subFolder, const QString& entryName);

// A picture's ファイル名 as the entry form stored it (the name of the file it
// copied into the folder), "" for Null: never trimmed, since a blank at
// either end belongs to the file's own name. The sheets print the name
// through NullToText; they look the picture up by this one.
QString StoredPictureName(const Field& field);
QString StoredPictureName(const Value& stored);

// folder & fileName; empty when the folder is empty or the name is empty,
// and, with a log line naming the report entry, when the name is no single
// path component ("../x.jpg", "a/b.jpg").
QString PictureInFolder(const QString& folder, const QString& fileName, const QString& entryName);

// The size of a drawing fitted into an area and its offset from the area's
// top-left corner, in points.
struct DrawingFit {
    double width = 0, height = 0;
    double left = 0, top = 0;
};

// The fit of a drawing of width × height into an area of areaWidth ×
// areaHeight: a side over 95 % of the area's comes down to 95 %, the other
// side follows the drawing's ratio (when both are over, the side that
// still overflows after the first shrink decides); never enlarged; then
// centred. A drawing without a size is only centred.
DrawingFit FitDrawingToArea(double areaWidth, double areaHeight, double width, double height);

// Places the picture file into the merged area of the cell (row, column)
// by that rule (the cross-section figures' and the summary maps'), kept at
// the resolution of its placed size. False, placing nothing, when the file
// is not there; a file that is no picture raises the report's run error.
bool PlacePictureInArea(xlsx::Worksheet* ws, long row, long column, const QString& path);

// Picture pages: the map sheets that place one picture in each block of the
// template sheet (the district location map, the fishery summary map). The
// template holds kTemplateBlocks picture areas of kBlockRows rows from row
// kFirstRow, merged from column A to the sheet's last column, two to a
// printed page, with the rows above them as print titles; a project with
// more pictures than blocks gets the template's last page copied on as often
// as it needs, and the print area ends with the last page that holds a
// picture.
struct PictureBlockPages {
    static constexpr long kHeaderRows = 4;    // print titles of every page
    static constexpr long kFirstRow = 5;      // the first picture area
    static constexpr long kBlockRows = 35;    // from one picture to the next
    static constexpr long kBlocksPerPage = 2;
    static constexpr long kTemplateBlocks = 100;  // blocks the template sheet holds

    // The last printed row with pictures in the first `count` blocks.
    static long lastRow(long count);
};

// Gives the spec the picture pages over columns 1 … lastColumn: one record a
// block, the pages past the template's copied on, the print area set after
// the records. The record writer places the picture at column 1 of r.row.
void UsePictureBlockPages(ReportModuleSpec& spec, long lastColumn);

// The sheet without pictures: the first area unwrapped (the no-data text
// may stand in it), a page break below the first page and the print area
// over that page only. The caller writes its no-data text.
void PreparePictureBlockNoData(xlsx::Worksheet* ws, long lastColumn);

}  // namespace fendle
