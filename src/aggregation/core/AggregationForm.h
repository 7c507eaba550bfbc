#pragma once
// The aggregation form All_Syuukei ("<group>データ集計"): opened from button 9
// "データ集計" of the group data menu under the child-window protocol. Its run
// button runs the aggregation of the open project (AggregationRun.h) with the
// progress window, reports the outcome in a box and records the date of the
// last successful run in T_集計編集管理情報 (sheet class 1), which it shows.
// The selection grid of the design ("処理選択メニュー") is not read by the run;
// its menu "編集" ticks or clears every row.

#include "aggregation/core/AggregationRun.h"
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <array>

namespace fendle {

class SpreadGrid;

class All_Syuukei : public FormStackWindow {
    Q_OBJECT
public:
    explicit All_Syuukei(QWidget* parent = nullptr);
    ~All_Syuukei() override;

    // Height of the form as it opens (the selection frame lies below it).
    static constexpr int kHeightTwips = 2760;

    QLabel* Image1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // 処理選択メニュー
    QGroupBox* Frame2 = nullptr;  // 業務名
    QGroupBox* Frame3 = nullptr;  // last run
    QLabel* Label6 = nullptr;     // project name
    QLabel* lblDate = nullptr;    // "最終処理日付" / "最終処理日付： 2016年 4月 1日"
    QCheckBox* Check1 = nullptr;  // 集計処理を行う (not read)
    SpreadGrid* vaSpread1 = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 run, 1 close
    QMenuBar* MenuBar = nullptr;
    std::array<QAction*, 2> Menu_Sel{};  // 全選択, 全解除

    void Command1_Click(int index);
    void Menu_Sel_Click(int index);

    // Shows the date of the project's last run (sheet class 1).
    bool LoadSyukeiKanri();
    // Records a successful run (flags[0] set): the class-1 row, the date shown
    // and the aggregation stamp of the update tracking.
    bool SaveSyukeiKanri(const SyuSuccessFlags& flags);

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    RecordsetPtr rsKanri_;
};

// Registers All_Syuukei in the window registry (the group data menu opens it by name).
void RegisterAggregationWindows();

}  // namespace fendle
