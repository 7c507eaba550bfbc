#pragma once
// The planned survey methods of a benthic-animal project (Tei_CyosaHohou,
// T_底生調査方法) and of a plankton project (Ptn_CyosaHohou,
// T_プランクトン調査手法): one grid of free rows for the whole project on the
// list-sheet base (entry/common/ListSheet.h). Column 1 offers the group's
// kind list by code; the district and round columns are free texts. A save
// writes each grid row over the stored row it was loaded from and numbers
// the rows 1 … n; a row delete removes that one stored row and closes the
// gap in one transaction, leaving the other rows' edits pending. A stored
// row without 整列番号 is shown as an unsaved row and is replaced by it at
// the next save.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"

#include <QString>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;

class MethodSheet : public EntryForm {
    Q_OBJECT
public:
    enum class Group { Benthic, Plankton };

    struct MethodRow {
        int32_t code = -1;           // 底生調査区分コード / 採集方法コード
        QStringList texts;           // the text columns, grid order
        int32_t storedOrder = 0;     // 整列番号 the row was loaded with; 0 for a new row
        int gridRow = 0;
    };

    QLabel* Label2[3] = {};
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

    Group SheetGroup() const { return group_; }
    QString Table() const;
    int OrderColumn() const { return static_cast<int>(textColumns().size()) + 2; }
    const CodeChoiceList& Kinds() const { return kinds_; }
    const std::vector<MethodRow>& Rows() const { return rows_; }
    bool Changed() const;

    void SetupMethodSheet();
    bool LoadMethodRows();
    void ShowMethodRows();
    bool CheckMethodRows();
    bool CheckDuplicateMethodRows();
    bool CollectMethodRows();
    bool SaveMethodRows();
    bool DeleteMethodRow();
    void Command1_Click(int index) override;

protected:
    MethodSheet(Group group, QWidget* parent);
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void ReleaseLists() override { rows_.clear(); }

private:
    struct TextColumn {
        QString field;
        QString header;
        int maxLen;
        double width;
    };
    const std::vector<TextColumn>& textColumns() const;
    void build();
    bool rowHasData(int row) const;
    int lastDataRow() const;
    void onChange(int row);
    void setChanged(bool on);
    void removeGridRow(int row);
    ListSheetKey sheetKey() const;

    Group group_;
    bool changed_ = false;  // the plankton sheet's own changed flag
    std::vector<MethodRow> rows_;
    CodeChoiceList kinds_;
};

// 底生動物調査方法
class Tei_CyosaHohou : public MethodSheet {
    Q_OBJECT
public:
    explicit Tei_CyosaHohou(QWidget* parent = nullptr) : MethodSheet(Group::Benthic, parent) {}
};

// 動植物プランクトン調査方法
class Ptn_CyosaHohou : public MethodSheet {
    Q_OBJECT
public:
    explicit Ptn_CyosaHohou(QWidget* parent = nullptr) : MethodSheet(Group::Plankton, parent) {}
};

}  // namespace fendle
