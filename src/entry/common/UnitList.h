#pragma once
// The unit lists of the round, spot, method and result forms (fish
// Gyo_G_Kai, Gyo_G_Kai_Dam, Gyo_G_Kasyo, Gyo_G_Hohou, Gyo_G_Kekka; the
// round, placement, collection and result forms of the other groups): the
// project's districts → their rounds → their spots (or collections) → the
// items of a spot (methods, trap placements), each read from the group's
// tables. A round list can offer every survey period as a round of each
// district besides the rounds stored. The forms fill their selection grid
// from Rows() and paint a row light blue (RGB 192, 192, 255) when its unit
// has stored rows, white otherwise; units added with "追加" live only in the
// list until saved.

#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace fendle {

// An item under a spot: a method (id 方法ID, code 魚類調査方法コード, text
// its specification), a trap placement, a collection.
struct UnitItem {
    int64_t id = 0;
    int32_t code = -1;
    QString text;
};

struct UnitSpot {
    int32_t 箇所番号 = 0;  // or 採集番号
    std::vector<UnitItem> items;
};

struct UnitRound {
    int32_t 調査回 = 0;
    int32_t 季節コード = -1;  // -1: none read
    std::vector<UnitSpot> spots;
};

struct UnitDistrict {
    int32_t 調査地区 = 0;
    int32_t 河川コード = 0;  // the river's 河川Index
    QString 地区番号;
    std::vector<UnitRound> rounds;
};

// One row of a selection grid: the units it stands for (nullptr below its level).
struct UnitRow {
    const UnitDistrict* district = nullptr;
    const UnitRound* round = nullptr;
    const UnitSpot* spot = nullptr;
    const UnitItem* item = nullptr;
};

class UnitList {
public:
    enum class Level { District = 1, Round = 2, Spot = 3, Item = 4 };

    std::vector<UnitDistrict> districts;

    // The project's districts of table ORDER BY 調査地区; only those with
    // the Flag when one is given. Errors are shown; false when the table
    // could not be read.
    bool LoadDistricts(const QString& table, int32_t project, std::optional<int32_t> flag);
    // Each district's rounds stored in roundTable, ORDER BY 調査回, with
    // their 季節コード.
    bool LoadRounds(const QString& roundTable);
    // Each district offers every round of periodTable, plus the rounds it
    // has stored in roundTable, ascending (seasons are not read).
    bool LoadPlannedRounds(const QString& periodTable, const QString& roundTable);
    // The same, offering only the periods whose item column (a column name of
    // the period table) holds "1"; an empty column offers every period.
    bool LoadPlannedRounds(const QString& periodTable, const QString& roundTable, const QString& itemColumn);
    // Each round's spots stored in spotTable, in the table's order.
    bool LoadSpots(const QString& spotTable);
    // Each round carries this one spot (the lake rounds' spot 1).
    void SetSingleSpot(int32_t spot);

    UnitDistrict* District(int32_t district);
    const UnitDistrict* District(int32_t district) const;
    UnitRound* Round(int32_t district, int32_t round);

    // Adds a round (or spot) number to its place, keeping the numbers
    // ascending; false when its district (or round) is not listed.
    bool AddRound(int32_t district, int32_t round);
    bool AddSpot(int32_t district, int32_t round, int32_t spot);
    void RemoveRound(int32_t district, int32_t round);
    void RemoveSpot(int32_t district, int32_t round, int32_t spot);

    // The grid rows of a level, in district, round, spot and item order.
    std::vector<UnitRow> Rows(Level level) const;

    // The lists of the number dialog: districts with their rounds (mode 1),
    // districts with rounds and spots (mode 2), element 0 unused.
    std::vector<AddDataDistrict> RoundDialogList() const;
    std::vector<AddDataDistrict> SpotDialogList() const;
    // Runs the number dialog for a new round (mode 1) or spot (mode 2) of the
    // listed units; true with the accepted numbers.
    bool AskNewRound(QWidget* owner, int32_t& district, int32_t& round) const;
    bool AskNewSpot(QWidget* owner, int32_t& district, int32_t& round, int32_t& spot) const;

    // A round as the lists name it in one cell: season and number, "夏季[2]"
    // (RoundCaption), so that the rounds of one district and season differ.
    static QString RoundText(const UnitRound& round);

private:
    int32_t project_ = 0;
};

// The selection grid of a unit list (SS_Kai, SS_Kasyo, SS_Tiku …): read
// only, one row per unit, the unit's keys in hidden columns. A row change
// the user makes asks the form through UnitChanging (which may cancel it);
// the grid's own changes (filling, selecting from the form) do not. It is
// never laid out narrower than the columns it shows (SetShowsEveryColumn).
class UnitGrid : public SpreadGrid {
    Q_OBJECT
public:
    struct Column {
        QString header;
        double width = 8;
        bool hidden = false;  // a key column
        std::function<QString(const UnitRow&)> text;
    };

    UnitGrid(const QString& name, QWidget* parent = nullptr);

    void SetColumns(std::vector<Column> columns);
    // Refills the grid from the rows, one grid row each.
    void Fill(const std::vector<UnitRow>& rows);
    // Makes row active without asking, then runs UnitChanging as a move from
    // row -1 (the form's first selection, or a unit it added).
    void Select(int row, int col);
    void SetActiveQuietly(int col, int row);
    bool Quiet() const { return quiet_; }
    // The number in a (key) cell; 0 when the cell is empty.
    int32_t Number(int col, int row) const;
    // The 調査地区 of a row (key column 1); -1 outside the grid.
    int32_t DistrictOfRow(int row) const { return row >= 1 && row <= MaxRows() ? Number(1, row) : -1; }
    // The first row whose key cells hold the numbers: {grid column, number}; 0 when none.
    int FindRow(const std::vector<std::pair<int, int32_t>>& keys) const;

Q_SIGNALS:
    // The user moves from oldRow to newRow; set cancel to stay.
    void UnitChanging(int oldRow, int newRow, bool& cancel);

private:
    std::vector<Column> columns_;
    bool quiet_ = false;
};

// The column of a unit list that shows the round of a row (header "季節"
// unless given): its season and number (UnitList::RoundText), wide enough
// for the longest season name with a two-digit number.
UnitGrid::Column RoundUnitColumn(const QString& header = QStringLiteral("季節"));

// The columns of a spot list: 調査地区, 調査回, 箇所番号 (hidden keys), then
// 地区番号, the round (RoundUnitColumn) and 箇所番号 as shown.
std::vector<UnitGrid::Column> SpotUnitColumns();

// Paints every row of a selection grid: light blue where stored(row), white otherwise.
void ColourUnitRows(SpreadGrid* grid, const std::function<bool(int row)>& stored);
// The same where table holds a row of the project whose key columns equal the
// numbers in the grid row's (hidden) columns: {column name, grid column}.
void ColourUnitRowsByTable(SpreadGrid* grid, const QString& table, int32_t project, const std::vector<std::pair<QString, int>>& keys);

}  // namespace fendle
