#pragma once
// Storage of SpreadGrid: rows of cells, column and row formats, header rows.
// Internal to the grid (SpreadGrid.cpp and its delegate/header).

#include "platform/ui/SpreadGrid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <memory>
#include <vector>

namespace fendle {

// A format layer: only the properties whose bit is set are defined here.
struct CellFmt {
    enum : uint32_t {
        fType = 1u << 0,
        fLock = 1u << 1,
        fMaxLen = 1u << 2,
        fMulti = 1u << 3,
        fCombo = 1u << 4,
        fDateMin = 1u << 5,
        fDateMax = 1u << 6,
        fNumMin = 1u << 7,
        fNumMax = 1u << 8,
        fDec = 1u << 9,
        fBack = 1u << 10,
        fButton = 1u << 11,
    };
    uint32_t set = 0;
    int type = CellTypeEdit;
    bool lock = false;
    int maxLen = 0;
    bool multi = false;
    std::shared_ptr<const QStringList> combo;
    QString dateMin;
    QString dateMax;
    double numMin = -99999999.0;
    double numMax = 99999999.0;
    int dec = 0;
    QColor back;
    QString button;
};

struct SpreadCell {
    QString text;
    int sel = -1;  // combo choice
    std::unique_ptr<CellFmt> fmt;
    // A stored value the text shows (SpreadGrid::SetDateValue), kept while
    // the text stays as it was set.
    std::unique_ptr<Value> stored;
};

struct SpreadRow {
    std::vector<SpreadCell> cells;
    std::unique_ptr<CellFmt> fmt;
    int32_t item = 0;
    int nonEmpty = 0;
    QString heading;  // column 0: the row's heading; empty shows the row number
};

struct SpreadColumn {
    CellFmt fmt;
    bool hidden = false;
    double width = 9.0;
    QStringList fitTexts;  // texts the column is to show whole
};

struct HeaderSpan {
    int hrow, col, rowSpan, colSpan;
};

class SpreadModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SpreadModel(SpreadGrid* grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setRows(int n);
    void setCols(int n);
    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return static_cast<int>(cols_.size()); }
    bool valid(int col, int row) const { return col >= 1 && row >= 1 && col <= cols() && row <= rows(); }

    SpreadCell& cell(int col, int row) { return rows_[row - 1].cells[col - 1]; }
    const SpreadCell& cell(int col, int row) const { return rows_[row - 1].cells[col - 1]; }
    SpreadRow& rowData(int row) { return rows_[row - 1]; }
    const SpreadRow& rowData(int row) const { return rows_[row - 1]; }
    SpreadColumn& colData(int col) { return cols_[col - 1]; }
    const SpreadColumn& colData(int col) const { return cols_[col - 1]; }
    CellFmt& defaults() { return defaults_; }

    // The layer that defines a property for (col,row): cell, row, column, grid.
    const CellFmt& layer(int col, int row, uint32_t flag) const;

    // Text writes keep the combo choice and the row's data count in step.
    // Returns true when the text changed.
    bool setCellText(int col, int row, const QString& t);
    void setComboSel(int col, int row, int sel);
    void recomputeSel(int col, int row);
    QString displayText(int col, int row) const;

    int dataRowCount() const;
    int dataColCount() const;

    void cellChanged(int col, int row);
    void rangeChanged(int col, int row, int col2, int row2);
    void setSuspended(bool on);
    void refreshAll();

    void moveRowsUp(int row, int row2);  // delete rows row..row2, rows below move up, empty rows at end
    void insertEmptyRow(int row);
    SpreadRow makeRow() const;

    // headers
    int headerRows = 1;
    std::vector<std::vector<QString>> headerTexts;  // [hrow][col]; col 0 = corner
    std::vector<HeaderSpan> spans;
    QString headerText(int hrow, int col) const;
    void setHeaderText(int hrow, int col, const QString& t);
    // Row headings (column 0 of a row), shown in place of the row number.
    QString rowHeading(int row) const { return row >= 1 && row <= rows() ? rows_[row - 1].heading : QString(); }
    void setRowHeading(int row, const QString& t);

private:
    SpreadGrid* grid_;
    std::vector<SpreadRow> rows_;
    std::vector<SpreadColumn> cols_;
    CellFmt defaults_;
    bool suspended_ = false;
    bool dirty_ = false;
};

}  // namespace fendle
