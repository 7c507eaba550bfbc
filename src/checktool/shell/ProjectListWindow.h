#pragma once
// The block five windows of the checking tool start with: a row of group
// boxes (chkBunya 0-7) and the grid ssList listing the survey projects of
// the ticked groups, each row in its group's colour. The quantity and
// quality check windows (CheckWindows.h) use it as it is; the export, print
// and import windows derive from it and fill the hooks below.
//
// Boxes: 0 fish, 1 benthic animals, 2 plants, 3 birds, 4 amphibians,
// reptiles and mammals, 5 terrestrial insects, 6 environment base map,
// 7 plankton (dam-reservoir edition only). They are ticked at load from
// LastData/BCode (character i + 1 = "1" ticks box i; an empty value ticks
// every box; box 7 never in the river edition) and never stored.
//
// Grid columns: 1 調査項目 (group short name, "環境基図" for 3 / 種別 2),
// 2 調査年度, 3 調査管理番号, 4 業務名, 5 業務コード, 6 分野コード (hidden),
// 7 種別コード (hidden). Windows read the project code from column 5.
//
// Hooks for the members that differ:
//   SetMultiSelect(true)       several rows can be selected (export, print)
//   InitListExtras()           runs in InitBunyaCheck before the first list:
//                              folder box from Path/ChkPath (export, import),
//                              print mode (print), target label (import)
//   BunyaCondition(i)          a box's condition (print: qualified by table)
//   GetGyomuData(list, filter) reads the projects (print: history join)
//   SetGyomuList()             fills the grid (import: data folders instead)
//   ListFilled(), ListClicked() after each fill and each grid click
//                              (export, print: enable their button)
//   SetFirstToolTipRow(n)      first row with a tool tip (import: 1)

#include "checktool/shell/ProjectRecord.h"

#include <QWidget>
#include <array>

class QHBoxLayout;
class QToolButton;
class QVBoxLayout;

namespace fendle {
class SpreadGrid;
}

namespace fendle::quandel {

class ProjectListWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProjectListWindow(QWidget* parent = nullptr);
    ~ProjectListWindow() override;

    static constexpr int kBoxes = 8;
    // The whole rows the list shows at least, at any size of the window.
    static constexpr int kListShownRows = 5;
    static constexpr int kColItem = 1, kColYear = 2, kColKanriNo = 3, kColName = 4, kColCode = 5, kColBunya = 6,
                         kColSyubetu = 7;

    std::array<QToolButton*, kBoxes> chkBunya{};
    SpreadGrid* ssList = nullptr;

    bool IsDamEdition() const;
    // The box positions of the edition, in twips from the left edge.
    static std::array<int, kBoxes> BoxPositions(bool dam);
    // Group and sub-item of a box.
    static int BoxBunya(int box);
    static int BoxSyubetu(int box);

    void InitBunyaCheck();
    virtual void SetGyomuList();
    virtual bool GetGyomuData(GyomuDataList& list, const QString& filter);
    virtual QString BunyaCondition(int box) const;

    // The projects listed (element 0 empty), as read by the last fill.
    const GyomuDataList& Listed() const { return listed_; }
    // The selected grid rows, ascending; in single selection at most one.
    QList<int> SelectedRows() const;
    // The project code of a grid row (column 5); false when it is no number.
    bool RowCode(int row, int32_t& code) const;
    // The tool tip the pointer's cell gave (what the grid shows on hover).
    QString CurrentToolTip() const { return toolTip_; }

    void SetMultiSelect(bool on);
    void SetFirstToolTipRow(int row) { firstToolTipRow_ = row; }
    bool IsLoading() const { return loading_; }

protected:
    virtual void InitListExtras() {}
    // Reads the projects a query gives into list (from index 1: 業務コード,
    // 業務名, 分野コード, 調査年度, 調査管理番号, 種別コード), as GetGyomuData
    // does; False (list empty) after the open's report or the box
    // "<GetGyomuData>".
    static bool ReadGyomuList(GyomuDataList& list, const QString& table, const QString& sql,
                              const SqlParams& params = {});
    virtual void ListFilled() {}
    virtual void ListClicked() {}

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

    // The window's own controls go below the grid (buttons) or above it.
    QVBoxLayout* root_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;

private:
    void chkBunya_Click(int box);
    void updateToolTip(const QPoint& viewportPos);

    GyomuDataList listed_;
    QWidget* boxStrip_ = nullptr;
    bool loading_ = false;
    bool loaded_ = false;
    int firstToolTipRow_ = 2;
    QString toolTip_;
};

// The group short name of column 1: "環境基図" for group 3 with sub-item 2,
// else 分野名Ｓ of 分野マスタ.
QString BunyaShortName(int bunya, int syubetu);

}  // namespace fendle::quandel
