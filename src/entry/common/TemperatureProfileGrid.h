#pragma once
// The vertical water-temperature profile of a lake round (水温鉛直分布):
// depth and temperature per row with the row's stored 整列番号 hidden,
// stored in the round's rows of T_魚類調査回状況 (fish, Gyo_G_Kai_Dam) or
// T_底生調査回状況 (benthos, Tei_G_Kai_Dam): 業務コード, 調査地区, 調査回,
// 水温, 水深, 整列番号. The rows keep the order they were entered in; a save
// rewrites them 1 … n (an empty cell is Null: not measured; a typed 0 is 0),
// a row delete removes the one stored row whose number the grid row
// carries. The grid ends with one empty row.

#include "platform/text/Value.h"
#include "platform/ui/SpreadGrid.h"

#include <QString>
#include <cstdint>
#include <vector>

class QPushButton;

namespace fendle {

struct ProfileEntry {
    Value 水深;  // Null when not measured
    Value 水温;
    int32_t 整列番号 = 0;
};

// The round whose profile rows a table holds.
struct ProfileKey {
    QString table;  // T_魚類調査回状況 or T_底生調査回状況
    int32_t 業務コード = 0;
    int32_t 調査地区 = 0;
    int32_t 調査回 = 0;
};

// The round's rows in 整列番号 order (an unopenable table is shown and gives none).
std::vector<ProfileEntry> ReadProfile(const ProfileKey& key);
// Rewrites the round's rows 1 … n inside the caller's transaction (throws
// VbError when a row cannot be written).
void WriteProfile(const ProfileKey& key, const std::vector<ProfileEntry>& rows);
// Deletes the one stored row with that 整列番号 (DeleteRecords: retry
// question, stamp of the table).
bool DeleteProfileRow(const ProfileKey& key, int32_t order);

class TemperatureProfileGrid : public SpreadGrid {
    Q_OBJECT
public:
    enum Column { ColDepth = 1, ColTemperature = 2, ColStored = 3 };

    explicit TemperatureProfileGrid(QWidget* parent = nullptr);

    void ShowEntries(const std::vector<ProfileEntry>& rows);
    void ClearEntries();
    // The last row holding a depth or a temperature; 0 when none.
    int LastDataRow() const;
    // The rows 1 … last, numbered by position (also written into column 3);
    // throws VbError on a cell that is no number.
    std::vector<ProfileEntry> CollectEntries();

    // The row-delete button, enabled while the active row holds data.
    void SetRowDeleteButton(QPushButton* button) { rowDelete_ = button; }
    void UpdateRowDeleteButton();
    // Row delete of the active row: asks question (none when empty) with the
    // row number, deletes its stored row (by column 3) and removes the grid
    // row; a stored row that could not be deleted keeps its grid row. True
    // when the grid changed (the form enables 保存).
    bool DeleteActiveRow(const ProfileKey& key, const QString& question);

    void SetLoading(bool loading) { loading_ = loading; }

Q_SIGNALS:
    // A cell changed outside loading: the form marks itself changed.
    void ProfileEdited();

private:
    QPushButton* rowDelete_ = nullptr;
    bool loading_ = false;
};

}  // namespace fendle
