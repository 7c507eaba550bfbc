#pragma once
// The survey-period list every period window stands on (the planning
// sheets' Gyo_Tei_Ryo_JikiItiran and Cho_Kon_JikiItiran, the entry forms'
// Gyo_JikiItiran_Dam and Syo_JikiItiran): one row per period of the project,
// numbered 1 … n by its place in the list; the selected period's season,
// その他 text, dates and reason (and the survey items of a plant period) in
// the fields below the list; moves, row delete and the renumbering rewrite.
// A window builds its own widgets, captions and header and gives them to
// the list; what differs by window is a PeriodTableSpec: the table and its
// date column, the その他 rule, the checks, the survey-item boxes, the round
// tables and the districts whose rounds the periods number. A period's
// number is what its rounds are stored under. The rows that name a period
// are read from the schema by foundation/DeleteCascade.h's RowsNamingParent
// (period kind), the one reading the deletes use too: every table with a
// 調査回 but the period tables and the base-map headers, the rows of the
// list's districts (a method list's row by the districts its 地区番号 names).
// A renumbering moves them all (rounds, spots, collections, settings and so
// results, staff, the records that name a round, the method lists' entries)
// and the rounds' collection-number series to the new numbers, or nothing
// at all (a failure is told and rolls the whole save back); it refuses to
// move a period onto a number no stored period has while rows name it, and
// a method row of districts of both lists whose numbers it would change. A
// period any row names cannot be deleted (行削除 says which lists and how
// many rows).
//
// A stored season the season combo does not offer (a bird season in a fish
// table, a code from elsewhere) shows an empty season cell and, while its
// row is shown, no choice in the combo. It is kept for the cell
// (UnlistedCells, by the row's loaded 調査回) and, while its row is shown,
// for the combo (UnlistedCodes), so that a save writes it back as stored; a
// row that holds only such a season is a period all the same (the list's
// row tests count the kept code). The combo keeps it until an entry is
// chosen or Delete is pressed in the combo; while it does, the season counts
// as given (the その他 rule leaves the text beside it, the required check
// passes) and the duplicate rule compares season codes. The combo's season
// is the shown row's: a save writes it over whatever that row's cell holds.

#include "foundation/DeleteCascade.h"
#include "platform/text/Value.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace fendle {

class Database;
class SpreadGrid;
class UnlistedCells;
class UnlistedCodes;

struct PeriodTableSpec {
    // The districts whose rounds the periods number. A group with lake
    // districts keeps two lists: the planning periods number the rounds of
    // its river-type districts (and the rows that name no district), the lake
    // periods those of its lake districts (Flag 1 in districtTable).
    using Districts = PeriodDistricts;
    // Which other row a period may not repeat.
    enum class Duplicate {
        SeasonAndDates,             // the same season and 時期: "その調査時期はすでに登録されています。"
        SeasonDatesReasonAndItems,  // those, 選定根拠 and items 1, 2, 4 (when the list has them): the same message
        ReasonAndDates,             // the same 選定根拠 and 時期: "内容が重複している行があります。"
    };
    QString formName;
    QString caption;
    QString table;
    QString dateColumn = QStringLiteral("時期");  // 時期 or 調査時期
    bool reasonRequired = false;  // 選定根拠 must be filled
    bool shortOther = false;      // "他" opens 季節その他 as "その他" does
    Duplicate duplicate = Duplicate::SeasonAndDates;
    bool itemBoxes = false;       // 調査項目コード1, 2, 4, 5, 6 (plants)
    bool itemBoxesShown = false;  // the item frame is shown (base-map projects)
    std::vector<QString> roundTables;  // rounds numbered by the periods (a delete refused for them: inUseMessage)
    Districts districts = Districts::All;
    QString districtTable;             // RiverType, Lake: the group's district table
    QString inUseMessage;              // refusal of a delete of a period rounds use (other rows: their lists and counts)
};

// The item columns of the plant periods in list order (grid columns 5-9)
// and the check box of each (Chk_Chousa index).
const std::array<std::pair<const char*, int>, 5>& PlantPeriodItems();

// The widgets of a period window the list works.
struct PeriodListWidgets {
    SpreadGrid* list = nullptr;  // SS_List: 季節, 季節その他, the dates, 選定根拠 (and the five item columns)
    QComboBox* season = nullptr;
    QLineEdit* other = nullptr;  // 季節その他, and its label
    QWidget* otherLabel = nullptr;
    QLineEdit* dates = nullptr;
    QLineEdit* reason = nullptr;
    std::array<QCheckBox*, 5> items = {};  // Chk_Chousa(0) … (4), when the spec has item boxes
    QPushButton* save = nullptr;
    QPushButton* deleteRow = nullptr;
    std::array<QAbstractButton*, 2> moves = {};  // 上へ移動, 下へ移動
};

class PeriodList : public QObject {
public:
    // The list's columns are set up here (count, headings of the plant item
    // columns, the hidden ones); the window sets the headings and widths of
    // the first four.
    PeriodList(QWidget* owner, PeriodTableSpec spec, const PeriodListWidgets& widgets);

    const PeriodTableSpec& Spec() const { return spec_; }
    int ColumnCount() const;

    // Fills the season combo, clears the flags, loads the list, makes row
    // (or the first row) active and shows it.
    void Init(int row);
    // Reads the project's periods into the list (one empty row below);
    // true when rows were read.
    bool Load();
    // Shows a list row in the fields.
    void Show(int row);
    void UpdateSaveButton();
    bool Check();
    bool Save();
    // 保存: the check and the save, then the list again with the shown row active.
    bool SaveClicked();
    // 行削除 of the active row, asked first; then the next row shown.
    bool DeleteClicked();
    // 上へ移動 (0) and 下へ移動 (1).
    void MoveClicked(int index);

    bool Edited() const { return dirty_; }
    bool Moved() const { return moved_; }
    bool Renumber() const { return renumber_; }
    int ShownRow() const { return shownRow_; }

private:
    void otherRule();
    void edited();
    void setActive(int row);
    void setMoveButtons(int row);
    void leaveCell(int oldRow, int newRow, bool& cancel);
    bool isPeriod(int row) const;
    int lastPeriodRow() const;
    bool isOther(const QString& season) const;
    bool deleteRow();
    // The season of a list row: its cell's code, else the kept one, else -1.
    int32_t rowSeason(int row) const;
    // The combo's season: the chosen code, else the kept one, else -1.
    int32_t season() const;
    void setStoredSeason(int row, const Value& season);
    QString itemsOfRow(int row, bool duplicateOnly) const;
    bool duplicateOf(int row, const QString& items) const;
    // Moves the rounds and the rows keyed by them from old to new period
    // numbers; false (with the message shown) when a round without a period
    // would collide.
    bool carryRounds(const std::map<int32_t, int32_t>& oldToNew);
    // The list's period of a number (-1: every period of the list) as the rows name it.
    SurveyParent periodParent(int32_t number) const;

    PeriodTableSpec spec_;
    PeriodListWidgets w_;
    UnlistedCells* cells_ = nullptr;
    UnlistedCodes* chosen_ = nullptr;
    bool dirty_ = false;
    bool moved_ = false;
    bool renumber_ = false;
    bool tracking_ = false;
    bool quietGrid_ = false;
    int shownRow_ = 0;  // the row whose details the fields show
};

}  // namespace fendle
