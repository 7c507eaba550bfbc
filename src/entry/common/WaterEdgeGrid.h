#pragma once
// The water-edge grid: the shares of 29 kinds of shore in one row under three
// header rows (護岸等 1-7, 根固め 8-11, 植生 12-24 split into 草本 12-17 and
// 木本 18-24, 裸地 25-29), stored as 水際の状況101 … 水際の状況129. Used by
// the fish spots (Gyo_G_Kasyo) and the benthic rounds (Tei_G_Kai).
//
// A cell holds a number (the share in percent) or "+" (present, under 10 %);
// anything else typed or pasted is refused and the cell keeps its value. While the focus is inside the grid,
// Enter moves between its cells; arriving at the last cell hands Enter back
// to the form, so the next Enter leaves the grid for the next field.

#include "platform/ui/SpreadGrid.h"

#include <QString>
#include <array>

namespace fendle {

class WaterEdgeGrid : public SpreadGrid {
    Q_OBJECT
public:
    static constexpr int kCells = 29;
    using Values = std::array<QString, kCells>;

    explicit WaterEdgeGrid(QWidget* parent = nullptr);

    // "水際の状況101" for cell 1 … "水際の状況129" for cell 29.
    static QString Column(int cell);
    // The legend shown beside the grid.
    static QString Legend();
    // What a cell may keep: empty, a number or "+".
    static bool IsShareText(const QString& text);
    bool AcceptsText(int, int, const QString& text) const override { return IsShareText(text); }

    Values GetValues() const;
    void SetValues(const Values& values);
    void ClearValues();
    // Whether Enter goes to the form (the focus is outside the grid, or the
    // last cell was reached).
    bool KeyPreview() const { return keyPreview_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void onLeaveCell(int col, int row, int newCol, int newRow);
    bool keyPreview_ = true;
};

}  // namespace fendle
