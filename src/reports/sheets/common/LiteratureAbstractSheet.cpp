/*
 * Writes the literature abstract sheets, one page per record, for the river and the dam edition.
 * Both entries go through RunBunkenGaiyo, which takes a BunkenGaiyoLayout for the edition and
 * project group and turns it into the spec for RunReportModule. The layout decides which cell
 * takes which field and which fields go into the text boxes, so differences between groups belong
 * there and not in the row writer.
 */
#include "reports/sheets/common/LiteratureAbstractSheet.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

namespace {

// The order in both lists matters: entry k goes into box k + 1 of the page.
const QStringList kRiverBoxes = {QStringLiteral("文献の概要"), QStringLiteral("重要種特筆すべき種に関する情報"),
                                 QStringLiteral("その他")};
const QStringList kDamBoxes = {QStringLiteral("調査実施状況"), QStringLiteral("調査結果"),
                               QStringLiteral("重要種に関する情報")};

bool RunBunkenGaiyo(const QString& sheetName, bool damEntry)
{
    const BunkenGaiyoLayout layout = BunkenGaiyoLayoutFor(damEntry, ReportLib.KihonData.分野コード);
    ReportModuleSpec spec;
    spec.entryName = damEntry ? QStringLiteral("A_BunkenGaiyo_D") : QStringLiteral("A_BunkenGaiyo");
    spec.table = QStringLiteral("T_文献概要記録票");
    // 整列番号 settles the order of records that share one 出力順.
    spec.orderBy = QStringLiteral("出力順,整列番号");
    spec.writeHeader = SetBunkenGaiyoHeader;
    // The river sheet without literature: cell (4, 3) no longer wraps.
    if (!damEntry) spec.noDataExtra = [](xlsx::Worksheet* ws) { SetWrapText(ws, false, 4, 3); };
    // The number row is 5, so 4 rows stand above it on the page.
    spec.pages = FixedPageLayout{layout.pageHeight, BunkenGaiyoSheet::kNumberRow - 1, 1, 1, layout.lastColumn};
    spec.writeRecord = [layout](ReportRecord& r) {
        Recordset& rs = *r.rs;
        // Column 0 marks a field the layout leaves out, such as the publisher of group 5.
        auto put = [&](const AbstractCell& c, const QString& text) {
            if (c.column > 0) SetCellText(r.sheet, r.row + c.rowOffset, c.column, text);
        };
        SetCellText(r.sheet, r.row, 1, NullToText(rs.Fields(QString::fromUtf8(layout.numberField))));
        put(layout.title, NullToText(rs.Fields(QStringLiteral("文献名"))));
        put(layout.author, NullToText(rs.Fields(QStringLiteral("著者名"))));
        put(layout.year, NonZeroYearText(rs.Fields(QStringLiteral("発行年1"))));
        put(layout.publisher, NullToText(rs.Fields(QStringLiteral("発行元"))));
        // A page without all its text boxes fails the part rather than lose the texts.
        const int perPage = int(layout.boxes.size());
        // Boxes are numbered through the whole sheet, while r.index counts records from 0. With
        // three boxes per page, the record of index 2 fills boxes 7, 8 and 9 on page 3; with two
        // it fills 5 and 6.
        for (int k = 0; k < perPage; ++k)
            SetRequiredBoxText(r.sheet, int(r.index) * perPage + k + 1, r.index + 1, k + 1, NullToText(rs.Fields(layout.boxes[k])));
    };
    return RunReportModule(spec, sheetName);
}

}  // namespace

BunkenGaiyoLayout BunkenGaiyoLayoutFor(bool damEntry, long bunyaCode)
{
    // Cells not assigned below keep column 0 and stay unwritten; page height 49, last column 6 and
    // 整列番号 hold unless a branch replaces them.
    BunkenGaiyoLayout l;
    if (!damEntry) {
        l.title = {0, 2};
        l.author = {0, 3};
        l.year = {0, 5};
        l.publisher = {0, 6};
        l.boxes = kRiverBoxes;
        l.headerColumns = {1, 2, 3, 5, 6};
        return l;
    }
    l.numberField = "出力順";
    l.boxes = kDamBoxes;
    l.headerColumns = {1, 2, 3, 5, 6};
    switch (bunyaCode) {
    case 5:  // no publisher
        l.title = {0, 2};
        l.author = {0, 4};
        l.year = {0, 6};
        break;
    // Offset -1 from number row 5 puts title and authors in row 4, with year and publisher in row
    // 5.
    case 6:  // title and authors one row above the number row; the table ends at H
        l.lastColumn = 8;
        l.title = {-1, 3};
        l.author = {-1, 6};
        l.year = {0, 3};
        l.publisher = {0, 6};
        l.headerColumns = {1, 4, 5, 7, 8};
        break;
    case 7:  // pages of 36 rows with two text boxes
        l.pageHeight = 36;
        l.title = {0, 2};
        l.author = {0, 5};
        l.year = {0, 3};
        l.publisher = {0, 6};
        // The box count per page follows from this list, so shortening it also changes the box
        // numbering.
        l.boxes = kDamBoxes.mid(0, 2);
        break;
    default:
        l.title = {0, 2};
        l.author = {0, 3};
        l.year = {0, 5};
        l.publisher = {0, 6};
        break;
    }
    return l;
}

void SetBunkenGaiyoHeader(xlsx::Worksheet* ws)
{
    // The edition comes from the configuration here, not from the entry that was called.
    const long flag = ReportLib.AppConfig.Systemflag;
    if (flag == 0)
        WriteSurveyHeader(ws, SurveyHeaderAt(BunkenGaiyoLayoutFor(false, 0).headerColumns, SurveyHeaderLayout::RiverOrDam::River));
    else if (flag == 1)
        WriteSurveyHeader(ws, SurveyHeaderAt(BunkenGaiyoLayoutFor(true, ReportLib.KihonData.分野コード).headerColumns,
                                              SurveyHeaderLayout::RiverOrDam::Dam));
}

bool A_BunkenGaiyo(const QString& sheetName) { return RunBunkenGaiyo(sheetName, false); }
bool A_BunkenGaiyo_D(const QString& sheetName) { return RunBunkenGaiyo(sheetName, true); }

namespace {
namespace literature_abstract {
// Because of the &&, the dam entry is registered only if the first registration returns true.
const bool registered =
    RegisterReportModule(QStringLiteral("A_BunkenGaiyo"),
                         [](const ReportEntryArgs& a) { return A_BunkenGaiyo(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_BunkenGaiyo_D"),
                         [](const ReportEntryArgs& a) { return A_BunkenGaiyo_D(a.sheetName); });
}  // namespace literature_abstract
}  // namespace

}  // namespace fendle
