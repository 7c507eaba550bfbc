// 写真票: reads T_写真票, which holds a photo's position as
// text in 左右岸 and its code in 対象位置 (the photo list has them the other
// way round). Pictures come from the project's "Photo" folder.

#include "reports/sheets/common/PhotoSheetReport.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

namespace fendle {

namespace {

// Each entry uses its name as the key it is registered under and in its report spec, so this text
// and the one given to RegisterReportModule below must stay the same.
const QString kEntry = QStringLiteral("A_Syashinhyo");

// Two choices hang on this test and have to agree: PhotoSheetLayoutFor gives these groups the
// 18-row block, and the record writer puts the position text at offset 15. In the default 16-row
// block that offset is the file name's row, so the position would be overwritten.
bool photoSheetReportGroupThreeOrFive(long bunya) { return bunya == 3 || bunya == 5; }

}  // namespace

namespace photo_sheet_report {

// The header writer of both editions: no automatic page breaks shown, the
// project's photo folder found, the survey header written.
std::function<void(xlsx::Worksheet*)> HeaderWriter(QString& folder, const QString& entry, const SurveyHeaderLayout& header)
{
    // The returned function keeps a reference to the caller's folder, so that string must live
    // until the report has run. The entry name and the header layout are held as copies.
    return [&folder, entry, header](xlsx::Worksheet* ws) {
        ws->displayPageBreaks = false;
        // Fills the string that the record writer reads for each picture, so the header has to be
        // written before the first record; until then the folder is empty.
        folder = ProjectPictureFolder(QStringLiteral("Photo"), entry);
        WriteSurveyHeader(ws, header);
    };
}

// Deletes the blocks the last page left empty (lastRow: the last page's last
// row); the number of rows deleted.
long DeleteEmptyBlocks(xlsx::Worksheet* ws, long count, long lastRow, long pageRows, long headerRows, long blocksPerPage,
                       long blockRows)
{
    // The outer remainder turns a full last page into 0 instead of 3: 6 records leave 0 blocks
    // empty, 7 records leave 2. A count of 0 gives 0 as well, so nothing is deleted.
    const long left = (blocksPerPage - count % blocksPerPage) % blocksPerPage;
    if (left == 0) return 0;
    // With 4 records on pages of 53 rows, 3 header rows and 16-row blocks, lastRow is 106 and left
    // is 2. The last page's first block starts at 106 - 53 + 3 + 1 = 57, the first empty one at 57
    // + 16 = 73. Rows 73 to 104 go, and the two rows below the blocks move up to 73 and 74.
    const long firstEmpty = lastRow - pageRows + headerRows + 1 + (blocksPerPage - left) * blockRows;
    ws->deleteRows(int(firstEmpty), int(firstEmpty + left * blockRows - 1));
    return left * blockRows;
}

}  // namespace photo_sheet_report

namespace {


}  // namespace

PhotoSheetLayout PhotoSheetLayoutFor(long bunyaCode)
{
    // A group that matches neither test keeps the struct's defaults, so every code gets a layout
    // here, unlike in the dam edition. In all three forms fileNameOffset is blockRows - 1, the
    // block's last row, and pageHeight has to hold the 3 header rows and three blocks: 3 + 3 * 18
    // = 57 of 59 rows, 3 + 3 * 14 = 45 of 57, 3 + 3 * 16 = 51 of 53.
    PhotoSheetLayout l;
    if (photoSheetReportGroupThreeOrFive(bunyaCode)) {
        l.blockRows = 18;
        l.fileNameOffset = 17;
        l.pageHeight = 59;
    } else if (bunyaCode == 4) {
        l.blockRows = 14;
        l.fileNameOffset = 13;
        l.pageHeight = 57;
    }
    return l;
}


// Describes the report as a table name, a page layout and callbacks, then lets RunReportModule
// drive them. Two callbacks refer to the local folder string, so they must not be kept beyond this
// call.
bool A_Syashinhyo(const QString& sheetName)
{
    const long bunya = ReportLib.KihonData.分野コード;
    const PhotoSheetLayout layout = PhotoSheetLayoutFor(bunya);
    QString folder;  // the project's photo folder, built once the sheet is made

    ReportModuleSpec spec;
    spec.entryName = kEntry;
    spec.table = QStringLiteral("T_写真票");
    spec.writeHeader = photo_sheet_report::HeaderWriter(folder, kEntry, KihonHeader::A);
    spec.pages = FixedPageLayout{layout.pageHeight, PhotoSheetLayout::kHeaderRows, PhotoSheetLayout::kBlocksPerPage,
                                 layout.blockRows, PhotoSheetLayout::kLastColumn};
    // The folder is taken by reference because it is still empty when this callback is made; a
    // copy would stay empty. The group code and the layout no longer change, so copies do.
    spec.writeRecord = [bunya, layout, &folder](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        const long top = r.row;
        // This text is only for printing. The picture lookup below reads the field again through
        // StoredPictureName, which has its own treatment of the name.
        const QString file = NullToText(rs.Fields(QStringLiteral("ファイル名")));
        const QString distance = FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                                                  RangeEnd(rs.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1);
        SetCellText(ws, top, 4, NullToText(rs.Fields(QStringLiteral("整列番号"))));
        SetCellText(ws, top + 1, 4, NullToText(rs.Fields(QStringLiteral("写真区分名"))));
        SetCellText(ws, top + 3, 1, NullToText(rs.Fields(QStringLiteral("写真表題"))));
        SetCellText(ws, top + 5, 1, NullToText(rs.Fields(QStringLiteral("説明"))));
        SetCellText(ws, top + 7, 1, NullToText(rs.Fields(QStringLiteral("撮影年月日"))));
        SetCellText(ws, top + 9, 1, NullToText(rs.Fields(QStringLiteral("地区番号"))));
        // Group 4 prints no 地区名, and its distance moves up to offset 11. Offset 13, where the
        // other groups have the distance, is the file name's row in its 14-row block.
        if (bunya == 4) {
            SetCellText(ws, top + 11, 1, distance);
        } else {
            SetCellText(ws, top + 11, 1, NullToText(rs.Fields(QStringLiteral("地区名"))));
            SetCellText(ws, top + 13, 1, distance);
        }
        if (photoSheetReportGroupThreeOrFive(bunya)) {
            // The number decides, the texts are printed: 対象位置 goes in as the code, while 左右岸 and
            // 対象位置その他 are the two texts ChooseText is given.
            const long code = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("対象位置")))));
            SetCellText(ws, top + 15, 1,
                        ChooseText(NullToText(rs.Fields(QStringLiteral("左右岸"))),
                                   NullToText(rs.Fields(QStringLiteral("対象位置その他"))), code, 99));
        }
        SetCellText(ws, top + layout.fileNameOffset, 1, file);
        // The picture in the block's picture area, by the name as the photo sheet stored it (a
        // blank at either end belongs to the file's name); a missing file leaves it empty.
        InsertPictureInCell(ws, top + PhotoSheetLayout::kPictureOffset, PhotoSheetLayout::kPictureColumn,
                            PictureInFolder(folder, StoredPictureName(rs.Fields(QStringLiteral("ファイル名"))), kEntry));
    };
    spec.afterRecords = [layout](xlsx::Worksheet* ws, long count, long lastRow) {
        // The last page keeps only the blocks it filled; the print area ends with it.
        const long deleted = photo_sheet_report::DeleteEmptyBlocks(ws, count, lastRow, layout.pageHeight,
                                                                   PhotoSheetLayout::kHeaderRows,
                                                                   PhotoSheetLayout::kBlocksPerPage, layout.blockRows);
        // lastRow was counted before the deletion, so the rows removed are taken off it. For 7
        // records in the default layout the three pages end at row 159, 32 rows go, and the area
        // ends at row 127. With a full last page the print area is left as it stands.
        if (deleted > 0) SetPrintAreaRows(ws, PhotoSheetLayout::kLastColumn, lastRow - deleted);
    };
    return RunReportModule(spec, sheetName);
}

PhotoSheetDamLayout PhotoSheetDamLayoutFor(long bunyaCode, long shubetsuCode)
{
    // Blocks and pages by group; the layout of the texts by group, in this order.
    PhotoSheetDamLayout l;
    // The first member stays 0 here and gets its letter further down. Groups 3 and 7 need 種別コード 1
    // or 2; with another value, or with an unlisted group, the result keeps layout 0, which
    // A_Syashinhyo_D takes as having no form.
    if (bunyaCode == 1) l = {0, 17, 56, true};
    else if (bunyaCode == 2 || bunyaCode == 5) l = {0, 16, 57, true};
    else if ((bunyaCode == 3 || bunyaCode == 7) && shubetsuCode == 1) l = {0, 13, 49, false};
    else if ((bunyaCode == 3 || bunyaCode == 7) && shubetsuCode == 2) l = {0, 16, 57, true};
    else if (bunyaCode == 4) l = {0, 14, 51, true};
    else if (bunyaCode == 6) l = {0, 13, 49, false};
    else return l;
    // The order of the tests matters. 種別コード 2 is caught before the C test, so group 7 with code 2
    // becomes B and with code 1 becomes C. What is left for D is group 1 with a 種別コード other than
    // 2.
    if (bunyaCode == 4) l.layout = 'A';
    else if (bunyaCode == 2 || bunyaCode == 5 || shubetsuCode == 2) l.layout = 'B';
    else if ((bunyaCode == 3 && shubetsuCode == 1) || bunyaCode == 6 || bunyaCode == 7) l.layout = 'C';
    else l.layout = 'D';
    return l;
}

bool A_Syashinhyo_D(const QString& sheetName)
{
    // Being static, the name can be used in the record callback without a capture; a plain local
    // would have to be captured there.
    static const QString entry = QStringLiteral("A_Syashinhyo_D");
    const long bunya = ReportLib.KihonData.分野コード;
    const long shubetsu = ReportLib.KihonData.種別コード;
    const PhotoSheetDamLayout layout = PhotoSheetDamLayoutFor(bunya, shubetsu);
    // The error is thrown only to be caught at once: ShowSheetError receives just the entry's
    // name, and inside the handler the VbError is the current exception. No report is started in
    // this case.
    if (!layout.layout) {
        try {
            throw VbError(5, QStringLiteral("写真票の様式がありません。(分野コード = %1, 種別コード = %2)").arg(bunya).arg(shubetsu));
        } catch (...) {
            ShowSheetError(entry);
        }
        return false;
    }
    using L = PhotoSheetDamLayout;
    QString folder;

    ReportModuleSpec spec;
    spec.entryName = entry;
    spec.table = QStringLiteral("T_写真票");
    spec.writeHeader = photo_sheet_report::HeaderWriter(folder, entry, KihonHeader::Syashinhyo_D);
    spec.pages = FixedPageLayout{layout.pageRows, L::kHeaderRows, L::kBlocksPerPage, layout.blockRows, L::kLastColumn};
    spec.writeRecord = [layout, &folder](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        const long top = r.row;
        const QString indent = layout.indent ? QStringLiteral("\u3000\u3000") : QString();
        // Offsets count from the block's first row. The indent goes before the value whatever it
        // is, so an empty text still puts the two wide spaces into the cell.
        auto put = [&](long offset, long column, const QString& value) { SetCellText(ws, top + offset, column, indent + value); };
        auto text = [&rs](const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); };
        // A text that reads as a date is put into one form, 2001/05/03 becoming 2001/5/3; one that
        // does not is printed as stored, so a remark in place of a date survives.
        auto date = [&text]() {
            const QString t = text("撮影年月日");
            return vb::IsDate(Value(t)) ? vb::Format(Value(t), QStringLiteral("yyyy/m/d")) : t;
        };
        auto distance = [&rs](long separator) {
            return FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                                    RangeEnd(rs.Fields(QStringLiteral("距離2"))), QStringLiteral("km"), 0, 0,
                                    separator);
        };
        auto position = [&rs, &text]() {
            return ChooseText(text("左右岸"), text("対象位置その他"),
                              vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("対象位置"))))), 99);
        };
        const QString file = text("ファイル名");
        put(0, 3, text("整列番号"));
        put(2, 1, text("写真表題"));
        put(4, 1, text("説明"));
        // Layouts A and C print the date as stored; only B and D pass it through date().
        put(6, 1, layout.layout == 'B' || layout.layout == 'D' ? date() : text("撮影年月日"));
        put(8, 1, text("地区番号"));
        // The default branch is layout D, since 0 was turned away before the spec was built. D's
        // last text, at offset 14, stays clear of the file name at offset 16 of its 17-row block.
        // C has neither distance nor position.
        switch (layout.layout) {
        case 'A':
            put(9, 2, distance(1));
            put(11, 1, position());
            break;
        case 'B':
            put(10, 1, text("地区名"));
            put(11, 2, distance(2));
            put(13, 1, position());
            break;
        case 'C': put(10, 1, text("地区名")); break;
        default:
            put(10, 1, text("地区名"));
            put(12, 1, distance(2));
            put(14, 1, position());
            break;
        }
        put(layout.blockRows - 1, 1, file);
        // The picture in the block's frame, by the name as stored; a missing or unsafe name leaves it empty.
        InsertPictureInCell(ws, top + L::kPictureOffset, L::kPictureColumn,
                            PictureInFolder(folder, StoredPictureName(rs.Fields(QStringLiteral("ファイル名"))), entry));
    };
    // For one record of group 1, two 17-row blocks are deleted, yet the print area still ends at
    // row 56.
    spec.afterRecords = [layout](xlsx::Worksheet* ws, long count, long lastRow) {
        // The last page keeps only the blocks it filled; the print area stays over whole pages.
        if (photo_sheet_report::DeleteEmptyBlocks(ws, count, lastRow, layout.pageRows, L::kHeaderRows,
                                                  L::kBlocksPerPage, layout.blockRows) > 0)
            SetPrintAreaRows(ws, L::kLastColumn, lastRow);
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace photo_sheet_report {
// The constant exists for its initializer: the call enters the report under its name during static
// initialization, and the small function picks the sheet name out of the arguments.
const bool registered =
    RegisterReportModule(QStringLiteral("A_Syashinhyo"), [](const ReportEntryArgs& a) { return A_Syashinhyo(a.sheetName); });
const bool registeredDam = RegisterReportModule(QStringLiteral("A_Syashinhyo_D"),
                                                [](const ReportEntryArgs& a) { return A_Syashinhyo_D(a.sheetName); });
}  // namespace photo_sheet_report
}  // namespace

}  // namespace fendle
