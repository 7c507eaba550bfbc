// P_KakuninsyuMokuroku (m_P_KakuninsyuMokuroku): the confirmed-species
// inventories 植物プランクトン確認種目録 and 動物プランクトン確認種目録 (整理 707,
// 708): every species of the kind (T_プランクトン_確認種目録, 区分 from the
// report's name, bound) in catalog order, 31 rows of at least 21 pt a page of
// 37 rows (A:P), closed by printed height; 門名, 綱名, 目名 and 科名 only where
// they change (a higher level written writes the lower ones too) and on the
// first row of every page; "○" for a species confirmed for the first time
// (nothing for Null); 未掲載種 when not 0. Row 37 takes what the last page
// leaves.

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/plankton/PlanktonKind.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"

#include <array>

namespace fendle {

namespace plankton_species_inventory {

constexpr long kPageRows = 37, kHeaderRows = 5, kBodyRows = 31, kRowHeight = 21, kLastColumn = 16;
constexpr long kClosingRowHeight = 6;  // row 37 of the template
constexpr long kNo = 1, kSpecies = 11, kFirstFound = 13, kUnlisted = 15, kSpeciesMeasuring = 21;

// 門名, 綱名, 目名, 科名: their columns and measuring cells.
struct Level {
    const char* field;
    long column, measuring;
};
constexpr std::array<Level, 4> kLevels{{{"門名", 3, 17}, {"綱名", 5, 18}, {"目名", 7, 19}, {"科名", 9, 20}}};

bool P_KakuninsyuMokuroku(const QString& sheetName)
{
    const std::optional<int32_t> kind = RequirePlanktonKind(sheetName);
    if (!kind) return false;

    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("P_KakuninsyuMokuroku");
    spec.table = QStringLiteral("T_プランクトン_確認種目録");
    spec.conditions = QStringLiteral("区分=?");
    spec.params = {*kind};
    spec.hideAutomaticPageBreaks = true;
    spec.header = SurveyHeaderAt({1, 5, 9, 12, 14}, SurveyHeaderLayout::RiverOrDam::Dam);
    VariablePageLayout pages;
    pages.pageHeight = kPageRows;
    pages.headerRows = kHeaderRows;
    pages.dataRowsPerPage = kBodyRows;
    pages.standardRowHeight = kRowHeight;
    pages.lastColumn = kLastColumn;
    pages.lineKind = 1;
    pages.rounding = RowHeightRounding::HalfEven;  // a fitted height read as whole points
    pages.padHeight = kClosingRowHeight;  // row 37 takes what the last page leaves
    spec.pages = pages;

    // The names last written of each level (one list per run).
    auto shown = std::make_shared<std::array<QString, 4>>();
    spec.writeRecord = [shown](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        SetCellText(ws, r.row, kNo, NullToText(rs.Fields(QStringLiteral("No"))));
        bool lowerToo = r.rowOnPage == 1;  // the page's first row shows every level
        for (size_t i = 0; i < kLevels.size(); ++i) {
            const QString name = NullToText(rs.Fields(QString::fromUtf8(kLevels[i].field)));
            if (!lowerToo && name == (*shown)[i]) continue;
            // A level written again makes every level below it be written too.
            lowerToo = true;
            SetCellText(ws, r.row, kLevels[i].column, name);
            r.measuring.push_back({kLevels[i].measuring, name});
            (*shown)[i] = name;
        }
        const QString species = NullToText(rs.Fields(QStringLiteral("種名")));
        SetCellText(ws, r.row, kSpecies, species);
        r.measuring.push_back({kSpeciesMeasuring, species});
        SetCellText(ws, r.row, kFirstFound, MarkIfTrue(rs.Fields(QStringLiteral("初めて確認された種"))));
        if (vb::Val(NumToText(rs.Fields(QStringLiteral("未掲載種")))) != 0)
            SetCellText(ws, r.row, kUnlisted, NullToText(rs.Fields(QStringLiteral("未掲載種"))));
    };
    return RunReportModule(spec, sheetName);
}

const bool registered = RegisterReportModule(QStringLiteral("P_KakuninsyuMokuroku"),
                                             [](const ReportEntryArgs& a) { return P_KakuninsyuMokuroku(a.sheetName); });

}  // namespace plankton_species_inventory

}  // namespace fendle
