// 写真一覧表: reads T_写真一覧表, which holds a photo's
// position as text in 対象位置 and its code in 左右岸コード.

#include "reports/sheets/common/PhotoList.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

namespace fendle {

namespace {

// Shared by the layout choice and the record writer, which must agree: these groups get a column
// for the bank position, and with it a table one column wider.
bool groupThreeOrFive(long bunya) { return bunya == 3 || bunya == 5; }


}  // namespace

// Groups without a branch keep the defaults of the struct: 49 rows, last column 13, measuring from
// 14. Groups 3 and 5 end at column 14 and measure from 15; group 4 keeps the default columns but
// has 52 rows. In each case measuring starts directly right of the table, so lastColumn and
// firstMeasuringColumn have to change together.
PhotoListLayout PhotoListLayoutFor(long bunyaCode)
{
    PhotoListLayout l;
    if (groupThreeOrFive(bunyaCode)) {
        l.pageHeight = 49;
        l.lastColumn = 14;
        l.firstMeasuringColumn = 15;
    } else if (bunyaCode == 4) {
        l.pageHeight = 52;
        l.lastColumn = 13;
        l.firstMeasuringColumn = 14;
    }
    return l;
}

bool A_Syashinseiri(const QString& sheetName)
{
    const long bunya = ReportLib.KihonData.分野コード;
    // Derived from the same group code that the writer tests below, so the page geometry and the
    // columns written belong together. The writer captures its own copy.
    const PhotoListLayout layout = PhotoListLayoutFor(bunya);

    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Syashinseiri");
    spec.table = QStringLiteral("T_写真一覧表");
    spec.header = KihonHeader::Syashinseiri;
    VariablePageLayout pages;
    pages.pageHeight = layout.pageHeight;
    pages.headerRows = PhotoListLayout::kHeaderRows;
    // 4 heading and 42 data rows end at row 46; the rest of the block, 3 rows or 6 for group 4,
    // lies below the data.
    pages.dataRowsPerPage = PhotoListLayout::kDataRows;
    pages.standardRowHeight = PhotoListLayout::kRowHeight;
    pages.lastColumn = layout.lastColumn;
    pages.rebuild = true;
    // Heights to the nearest whole point; a short last page gives what it
    // has left to page row 47, the first row under the data rows.
    pages.rounding = RowHeightRounding::HalfEven;
    spec.pages = pages;
    spec.writeRecord = [bunya, layout](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        const long row = r.row;
        // These three texts are held in variables because each is written to the table and again
        // to a measuring column.
        const QString title = NullToText(rs.Fields(QStringLiteral("写真表題")));
        const QString text = NullToText(rs.Fields(QStringLiteral("説明")));
        const QString file = NullToText(rs.Fields(QStringLiteral("ファイル名")));
        SetCellText(ws, row, 1, NullToText(rs.Fields(QStringLiteral("整列番号"))));
        SetCellText(ws, row, 2, NullToText(rs.Fields(QStringLiteral("写真区分名"))));
        SetCellText(ws, row, 3, title);
        SetCellText(ws, row, 5, text);
        SetCellText(ws, row, 6, NullToText(rs.Fields(QStringLiteral("撮影年月日"))));
        if (bunya == 4) {
            // The district number, replaced by the name when there is one.
            SetCellText(ws, row, 9, NullToText(rs.Fields(QStringLiteral("地区番号"))));
            // Must come after the number, since both writes go to column 9.
            SetCellText(ws, row, 9, NullToText(rs.Fields(QStringLiteral("地区名"))));
        } else {
            // Here number and name have separate columns, 7 and 9, so both stay visible.
            SetCellText(ws, row, 7, NullToText(rs.Fields(QStringLiteral("地区番号"))));
            SetCellText(ws, row, 9, NullToText(rs.Fields(QStringLiteral("地区名"))));
        }
        SetCellText(ws, row, 10,
                    FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                                     RangeEnd(rs.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1));
        // Only these groups show the bank position, in column 12, which moves the file name to 13;
        // in the other groups the file name takes column 12 itself.
        if (groupThreeOrFive(bunya)) {
            // The code is turned into a number first because ChooseText takes it, together with
            // 99, to decide between the position text and the text of the "その他" field. Both texts
            // are read whatever the code is.
            const long code = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("左右岸コード")))));
            SetCellText(ws, row, 12,
                        ChooseText(NullToText(rs.Fields(QStringLiteral("対象位置"))),
                                   NullToText(rs.Fields(QStringLiteral("対象位置その他"))), code, 99));
            SetCellText(ws, row, 13, file);
        } else {
            SetCellText(ws, row, 12, file);
        }
        // The wrapping texts measured in the spare columns right of the table.
        r.measuring = {{layout.firstMeasuringColumn, title},
                       {layout.firstMeasuringColumn + 1, text},
                       {layout.firstMeasuringColumn + 2, file}};
    };
    return RunReportModule(spec, sheetName);
}

// The page geometry is the same for every group here; birds differ only in the heading and in the
// columns the writer fills.
bool A_Syashinseiri_D(const QString& sheetName)
{
    using L = PhotoListDamLayout;
    const bool birds = ReportLib.KihonData.分野コード == 4;

    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Syashinseiri_D");
    spec.table = QStringLiteral("T_写真一覧表");
    // The heading has to match the column set chosen by the same flag in the writer.
    spec.header = birds ? KihonHeader::Syashinseiri_D_Birds : KihonHeader::Syashinseiri_D;
    // The foot's first row takes a standard row and what the last page has left.
    spec.pages = VariablePageLayout{
        .pageHeight = L::kPageRows,
        .headerRows = L::kHeaderRows,
        .dataRowsPerPage = L::kDataRows,
        .standardRowHeight = L::kRowHeight,
        .lastColumn = L::kLastColumn,
        .rounding = VariablePageLayout::Rounding::HalfEven,
        .padHeight = L::kRowHeight,
    };
    spec.writeRecord = [birds](ReportRecord& r) {
        Recordset& rs = *r.rs;
        auto text = [&rs](const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); };
        // Both branches write and measure these five texts, though in different columns, so they
        // are read once before the split.
        const QString title = text("写真表題"), note = text("説明"), date = text("撮影年月日"),
                      district = text("地区番号"), file = text("ファイル名");
        SetCellText(r.sheet, r.row, 1, text("整列番号"));
        SetCellText(r.sheet, r.row, 2, text("写真区分名"));
        SetCellText(r.sheet, r.row, 3, title);
        SetCellText(r.sheet, r.row, 5, note);
        // Birds have no district name in this list: the field isn't read and no column is set
        // aside for it.
        if (birds) {
            SetCellText(r.sheet, r.row, 9, date);
            SetCellText(r.sheet, r.row, 11, district);
            SetCellText(r.sheet, r.row, 12, file);
            // Measuring columns run on without a gap from 15, right after the last printed column
            // 14. The file name is measured in 19 here but in 20 below, where the district name
            // takes 19, so the template's widths for these columns must follow the group.
            r.measuring = {{15, title}, {16, note}, {17, date}, {18, district}, {19, file}};
        } else {
            const QString name = text("地区名");
            SetCellText(r.sheet, r.row, 7, date);
            SetCellText(r.sheet, r.row, 8, district);
            SetCellText(r.sheet, r.row, 10, name);
            SetCellText(r.sheet, r.row, 13, file);
            // Six texts instead of five; each one written to a wrapping cell above needs its entry
            // here to count towards the row height.
            r.measuring = {{15, title}, {16, note}, {17, date}, {18, district}, {19, name}, {20, file}};
        }
    };
    return RunReportModule(spec, sheetName);
}

namespace {
// Registers the river entry, and the next constant the dam entry, during static initialization,
// each under the name its spec uses.
const bool registered =
    RegisterReportModule(QStringLiteral("A_Syashinseiri"), [](const ReportEntryArgs& a) { return A_Syashinseiri(a.sheetName); });
const bool registeredDam = RegisterReportModule(QStringLiteral("A_Syashinseiri_D"),
                                                [](const ReportEntryArgs& a) { return A_Syashinseiri_D(a.sheetName); });
}  // namespace

}  // namespace fendle
