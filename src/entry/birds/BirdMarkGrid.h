#pragma once
// The one-row environment grid of the bird forms: the share of each
// environment class as a number or "+" (present), one column per class. The
// river edition has 21 classes (調査箇所101 … 調査箇所121), the dam edition
// 18 (調査環境1 … 調査環境18). A cell takes only empty, a whole number or "+"
// (full-width digits and "＋" too): anything else typed or pasted is refused
// and the cell keeps its value, so a slip of the keyboard never empties a
// stored share. While the focus is inside, Enter moves between cells, and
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
    // A class name as its column's heading: names of four characters or more
    // on two lines (CR LF), so the columns stay narrow and no name is cut.
    static QString HeaderCaption(const QString& className);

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

    bool AcceptsText(int col, int row, const QString& text) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void onLeaveCell(int col, int row, int newCol, int newRow);
    bool keyPreview_ = true;
};

}  // namespace fendle
