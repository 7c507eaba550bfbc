#pragma once
// The survey execution list (調査実施状況一覧表, m_A_ChosaJokyoItiran): which
// districts a group surveyed, in which rounds and with which methods, as up
// to three lists side by side in fixed sections of every page, each list
// from page 1 in its own section, river edition. The block writers of the
// seventeen lists are data (column, fields, how they show, measuring
// column), run by one writer.

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/SurveyHeader.h"

#include <QString>
#include <array>
#include <vector>

namespace fendle {

class Recordset;
namespace xlsx {
class Worksheet;
}

// How a block writer shows the fields of one column.
enum class JokyoShow {
    Text,         // the field's text (NullToText)
    Number,       // NumToText: a Null shows "0"
    Distance,     // 距離1～距離2 (FormatValueRange)
    Star,         // "☆" for a 総合調査地区
    Gradient,     // "1/" & 河床勾配 unless 0
    Choice,       // choice text, or the free text for the other-code
    Tidal,        // 感潮の有無: 有 / 無
    Brackish,     // 汽水域の有無: 無 / 有 / 不明
    Dates,        // 調査年月日1～2 as "yyyy年m月d日"
    DatesBroken,  // the same with the second date on a line of its own
    SameAsAbove,  // a name once for a run of equal codes on a page (merged column 1)
};

struct JokyoColumn {
    long column = 0;
    JokyoShow show = JokyoShow::Text;
    QString field, field2, field3;  // Choice: choice, free text, code; Distance/Dates: the pair; SameAsAbove: name, code
    long otherCode = 0;             // Choice
    long measuring = 0;             // the measuring column the text is written to as well (0: none)
};

struct JokyoWriter {
    QString name;  // the writer's registered name (SetGyoTikuRow …)
    std::vector<JokyoColumn> columns;
    long firstMeasuring = 0;  // the measuring cells the row is fitted by
    long measuringCount = 0;
};

struct JokyoSection {
    long firstRow = 0;  // within a page
    long rows = 0;
    QString table;      // "T_" & group word & "_調査実施状況一覧表_" & n
    JokyoWriter writer;
    QString orderBy = QStringLiteral("出力順");
    RowHeightRounding rounding = RowHeightRounding::Up;  // a fitted height in whole points
    // The last page's left-over height goes to the section's lowest row that
    // keeps its height instead of the row below the section (for a section
    // that ends with its page, whose next row is the next page's first).
    bool leftoverInSection = false;
    long maxRowHeight = 0;  // a fitted row's cap in this section (0: the layout's)
};

struct JokyoLayout {
    long pageRows = 0;
    long lastColumn = 0;
    std::array<long, 5> headerColumns{};
    std::vector<JokyoSection> lists;  // list 1, 2 (, 3) in the order they are written
    SurveyHeaderLayout::RiverOrDam headerRule = SurveyHeaderLayout::RiverOrDam::River;
    long noDataRow = 3, noDataColumn = 1;  // the no-data text
    bool noDataByFirstList = false;        // list 1 alone decides (else all lists together)
    bool renewHiddenRows = true;           // the last page's hidden rows are deleted and inserted anew
    long maxRowHeight = 0;                 // a fitted row's cap (0: its section's budget less 20)
    bool headerAfterNoData = false;        // the header only on a sheet with data (no-data: the template's)
    static constexpr long kRowHeight = 21;
};

// The layout of a group (分野コード, and 種別コード for group 3); no lists
// for a group without one (birds, plankton, group 3 with another sub-item).
JokyoLayout JokyoLayoutFor(long bunyaCode, long shubetsuCode);

// Row row, the five header columns: 地整_都道府県名, 事務所_部局名, 水系名, 河川名, 調査年度.
void SetJokyoHeader(xlsx::Worksheet* ws, long row, const std::array<long, 5>& columns);

// Writes the lists of a layout into a copy of the template sheet; tag names
// the entry in the error box.
bool WriteJokyoSheet(const QString& sheetName, const JokyoLayout& layout, const QString& tag);

// The entry (帳票ID 8 and 358).
bool A_ChosaJokyoItiran(const QString& sheetName);

// The dam edition's layout of a group (現地調査 12: 分野コード 2, 4-7): three
// sections of ten rows sharing pages of 39 rows; no lists for a group whose
// layout is not built.
JokyoLayout JokyoDamLayoutFor(long bunyaCode);

// The dam edition's entry (帳票ID 12 of groups 2, 4-7).
bool T_ChosaJokyoItiran_D(const QString& sheetName);

}  // namespace fendle
