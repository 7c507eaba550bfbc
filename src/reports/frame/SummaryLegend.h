#pragma once
// The legend of important and alien species that the summary lists and the
// confirmation matrices print at the foot of every page: the project's
// categories from T_重要種凡例 (ORDER BY 重要種指定区分コード) and T_外来種凡例
// (ORDER BY 外来種区分コード), written into the template page before any page
// is copied, so every page carries them.
//
// Each part that has rows gets its heading ("重要種", "外来種") in the legend
// area's first column and one line per category below it: the category and
// ":" in the category column, its 備考 in the remark column. When both parts
// have rows, gapRows empty rows stand between them.
//
// The legend takes room from the data rows: with L category lines (headings
// not counted) and n = L / 2 rounded up, n + deleteBoth (both parts written)
// or n + deleteOne (one part) rows are deleted from the top of the template
// page's data rows, so the legend moves up; the page keeps dataRows − those
// data rows and becomes dataRows + L + extraBoth (or extraOne) rows high, one
// less when L is even (two lines share a printed row height). A legend that
// would leave fewer than minDataRows data rows is refused with the message
// "凡例が多いため" & title & "を作成できません。"; the sheet is not made.
//
// A module names its numbers in one layout row:
//
//   const LegendLayout kLegend{.firstRow = 41, .categoryColumn = 2, .remarkColumn = 9,
//                              .firstDataRow = 7, .dataRows = 27, .pageRows = 38,
//                              .deleteBoth = 4, .deleteOne = 2, .extraBoth = 20, .extraOne = 16};
//   LegendSize size;
//   if (!WriteSummaryLegend(ws, kLegend, QStringLiteral("縦断確認状況一覧表"), size)) return false;
//   // size.dataRows and size.pageRows are the page's rows from now on

#include <QString>

namespace fendle {

namespace xlsx {
class Worksheet;
}

struct LegendLayout {
    long firstRow = 0;          // the first legend row of the template page
    long headingColumn = 1;     // "重要種" / "外来種"
    long categoryColumn = 2;
    long remarkColumn = 5;
    long gapRows = 2;           // empty rows between the two parts when both have lines
    bool importantOnly = false; // only T_重要種凡例 is read
    QString importantHeading = QStringLiteral("重要種");
    QString alienHeading = QStringLiteral("外来種");

    // The page the legend sizes (template page rows). dataRows 0: the
    // legend is written only, and nothing is resized.
    long firstDataRow = 0;
    long dataRows = 0;
    long pageRows = 0;
    long deleteBoth = 0, deleteOne = 0;  // rows deleted beyond n
    long extraBoth = 0, extraOne = 0;    // page rows beyond the data rows and L
    bool evenLess = true;                // one page row less when L is even
    long minDataRows = 1;
};

struct LegendSize {
    long important = 0;    // category lines of each part
    long alien = 0;
    long rowsUsed = 0;     // legend rows from firstRow, headings and gap included
    long deletedRows = 0;
    long dataRows = 0;     // the page's data rows and rows after the legend
    long pageRows = 0;
    long lines() const { return important + alien; }
};

// Writes the legend and sizes the page. False after the refusal box (nothing
// is deleted then). A legend table that cannot be opened throws SheetAborted
// (the open has told the user).
bool WriteSummaryLegend(xlsx::Worksheet* ws, const LegendLayout& layout, const QString& title, LegendSize& size);

// The refusal text for a sheet title.
QString LegendRefusalText(const QString& title);

}  // namespace fendle
