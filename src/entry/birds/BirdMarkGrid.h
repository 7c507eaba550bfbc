#pragma once
// The one-row environment grid of the bird forms: the share of each
// environment class as a number or "+" (present), one column per class. The
// river edition has 21 classes (調査箇所101 … 調査箇所121), the dam edition
// 18 (調査環境1 … 調査環境18). Leaving a cell clears anything but empty, a
// number or "+"; while the focus is inside, Enter moves between cells, and
// from the last cell it leaves the grid for the form's next field.

#include "platform/ui/SpreadGrid.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

class BirdMarkGrid : public SpreadGrid {
    Q_OBJECT
public:
    enum class Kind { River, Dam };
    BirdMarkGrid(Kind kind, const QString& name, QWidget* parent = nullptr);

    // The class names of the column headers.
    static const QStringList& RiverClasses();
    static const QStringList& DamClasses();

    int Cells() const { return MaxCols(); }
    std::vector<QString> Marks() const;
    template <class Array>
    void ShowMarks(const Array& marks)
    {
        for (int c = 1; c <= MaxCols() && c <= static_cast<int>(marks.size()); ++c) SetText(c, 1, marks[static_cast<size_t>(c - 1)]);
    }
    template <class Array>
    void CopyMarks(Array& marks) const
    {
        for (int c = 1; c <= MaxCols() && c <= static_cast<int>(marks.size()); ++c) marks[static_cast<size_t>(c - 1)] = GetText(c, 1).trimmed();
    }
    void ClearMarks();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void onLeaveCell(int col, int row, int newCol, int newRow);
    bool keyPreview_ = true;
};

}  // namespace fendle
