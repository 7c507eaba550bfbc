#pragma once
// What the two bird longitudinal-distribution tables share: the table set
// chosen by the exact sheet name, the survey rounds and spots of a set read
// once, and the column pages of 41 columns (species and round columns on
// the left, the spot columns after them) with their spot header.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace fendle {

class Recordset;
namespace xlsx {
class Worksheet;
}

// The columns of one column page and the sheet's geometry.
constexpr long kBirdLongColumnsPerPage = 41;
constexpr long kBirdLongFirstRoundColumn = 12;
constexpr long kBirdLongDataColumns = 30;  // round and spot columns of a column page

// The infix of the numbered table set of a longitudinal sheet, by its exact
// name ("_流程分布_本川の個体数_全期間_" for "流程分布(本川の個体数 全期間)",
// …); nothing for any other name.
std::optional<QString> BirdLongitudinalInfix(const QString& sheetName);

// A survey round of the set (its 横出力順 order).
struct BirdLongRound {
    long round = 0;  // 調査回
    QString season;  // 季節, or 季節その他 for a season of code 99
    QString period;  // 時期
};

// A survey spot of the set (its 横出力順 order).
struct BirdLongSpot {
    long order = 0;  // 横出力順
    QString riverCode, river, section, spotNumber, distance;
    QString environment[3];
    long round = 0, seasonCode = 0;  // 調査回, 季節コード (the by-season set)
    QString season;                  // 季節 (the by-season set)
};

// Reads the rounds of table `table` (ORDER BY 横出力順). Throws SheetAborted
// when it cannot be opened (the open has told the user).
std::vector<BirdLongRound> ReadBirdLongRounds(const QString& table);
// Reads the spots of table `table` (ORDER BY 横出力順), the same way; with
// `bySeason` also their round, season code and season.
std::vector<BirdLongSpot> ReadBirdLongSpots(const QString& table, bool bySeason = false);

// The column pages of a sheet whose first spot column is `firstSpotColumn`
// (12 + the rounds): spots a column page, their count, the column of spot s
// (from 0) and the sheet's last column.
struct BirdLongColumns {
    long firstSpotColumn = kBirdLongFirstRoundColumn;
    long pages = 1;
    long spotsPerPage() const { return kBirdLongColumnsPerPage - firstSpotColumn + 1; }
    long spotColumn(long s) const { return (s / spotsPerPage()) * kBirdLongColumnsPerPage + firstSpotColumn + s % spotsPerPage(); }
    long lastColumn() const { return pages * kBirdLongColumnsPerPage; }
};

// The labels of the spot header in rows row … row + 6 left of the first
// spot column, each merged and right-aligned.
void WriteBirdLongLabels(xlsx::Worksheet* ws, long row, long firstSpotColumn);
// The column pages `spots` spots take beside the first spot column.
BirdLongColumns BirdLongColumnsFor(long firstSpotColumn, long spots);
// Copies A:AO onto every further column page.
void CopyBirdLongColumnPages(xlsx::Worksheet* ws, const BirdLongColumns& cols);
// The spot header cells in rows row … row + 6: river (a run of one river on
// a column page merged), section, spot number, distance, three classes.
void WriteBirdLongSpots(xlsx::Worksheet* ws, long row, const BirdLongColumns& cols, const std::vector<BirdLongSpot>& spots);

// The spot header of rows 4-10 over the spots, the labels left of it, the
// merged rows 11-12 of the spot columns and the double line left of them
// (from row 11 to `lineBottom`), the column pages copied from A:AO. The
// rounds' own cells are the caller's, written before this. Returns the
// column pages made.
BirdLongColumns WriteBirdLongSpotHeader(xlsx::Worksheet* ws, long rounds, const std::vector<BirdLongSpot>& spots,
                                        long lineBottom);

// A manual column break before every further column page; set last, as
// copies of the left columns onto a column page take its break away.
void SetBirdLongColumnBreaks(xlsx::Worksheet* ws, const BirdLongColumns& cols);

// A medium line under `row` from column 1 to `lastColumn` (a page closed
// while more species follow).
void DrawBirdLongPageLine(xlsx::Worksheet* ws, long row, long lastColumn);

// The entry of a longitudinal sheet: a sheet name that is not one of the
// entry's (`kind`: "全期間" or "時期別") is not made (a log line, False);
// else the template copy and `write` with the table set's infix, as every
// bird sheet (RunBirdSheet).
bool RunBirdLongitudinalSheet(const QString& tag, const QString& sheetName, const QString& kind,
                              const std::function<bool(xlsx::Worksheet*, const QString& infix)>& write);

// The end of a sheet of `pages` pages of `pageRows` rows: the filled
// columns left of the first spot column repeated on every further column
// page from each page's row `firstBodyRow` (the survey header above stays
// as the column page has it), the column breaks, the print area and A1.
void FinishBirdLongSheet(xlsx::Worksheet* ws, const BirdLongColumns& cols, long pages, long pageRows, long firstBodyRow);

// A class total (a row of a totals table): 分類, 科名 and 種名 (the counts
// of families and species, whole-block tables only), 個体数, 種数, 備考.
struct BirdLongClassTotal {
    QString kind, families, species, individuals, count, remark;
};
BirdLongClassTotal ReadBirdLongTotal(Recordset& rs, bool withFamilies);

constexpr long kBirdLongCountColumn = 11;
// The class totals of one column of the summary block from `row`: the
// individuals and species of each class on its pair of rows (blank for 0),
// a remark in row + 8.
void WriteBirdLongColumnTotals(xlsx::Worksheet* ws, long row, long column, const std::vector<BirdLongClassTotal>& totals);
// The same in the species columns: "n科" in B, "n種" in E, the counts in K.
void WriteBirdLongWholeTotals(xlsx::Worksheet* ws, long row, const std::vector<BirdLongClassTotal>& totals);

// The summary row pair of a class: 分類 "1" … "4" give 0, 2, 4, 6; any
// other value keeps `previous`.
long BirdLongClassOffset(const QString& kind, long previous);

// A count's text, empty when it is 0 (the round and summary cells).
QString BirdLongCountUnlessZero(const QString& text);

}  // namespace fendle
