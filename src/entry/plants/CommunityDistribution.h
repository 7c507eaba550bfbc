#pragma once
// Syok_Bunpu "植物群落の分布": for each target river of the open project its
// tributaries (T_河川基本設定, one row each), the structures on it
// (T_河川工作物) and the municipalities along it (T_河川沿い市区町村名). No
// menu opens it. Rows carry their AutoNumber (設定ID, 工作物ID, 市区町村ID)
// in a hidden column: a save writes the shown river's three lists in one
// transaction so that the tables hold exactly the grids' rows of that river
// (a structure's stored 左右岸コード is kept, and so is a stored bank, flow or
// structure kind the lists do not offer); a row delete removes that one
// row; the river delete removes the river's rows of the three tables.

#include "entry/common/EntryForm.h"

#include <QString>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fendle {

class SpreadGrid;
class UnlistedCells;

class Syok_Bunpu : public EntryForm {
    Q_OBJECT
public:
    enum SikuColumn { SikuFrom = 1, SikuTo, SikuBank, SikuName, SikuId };
    enum KousakuColumn { KouDistance = 1, KouKind, KouName, KouId, KouBank };
    enum KasenSColumn { TribName = 1, TribFlow, TribDistance, TribBank, TribCode, TribId };

    explicit Syok_Bunpu(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* SS_KasenM = nullptr;
    SpreadGrid* SS_Siku = nullptr;
    SpreadGrid* SS_Kousaku = nullptr;
    SpreadGrid* SS_KasenS = nullptr;
    QListWidget* Lst_Kasen = nullptr;
    QLineEdit* txt_KName = nullptr;
    QPushButton* Command1[3] = {};    // 保存, 終了, 削除
    QPushButton* Command2[2] = {};    // 検索, →支川選択
    QPushButton* btn_RowDel[3] = {};  // 行削除 of SS_Siku, SS_Kousaku, SS_KasenS

    int32_t ChosenRiver() const;
    bool CheckBunpuInput();
    bool SaveBunpuRiver();
    void DeleteBunpuRiver();
    bool DeleteBunpuRow(int grid);
    void ShadeBunpuRivers();
    void Search();
    void PickTributary();
    void Command1_Click(int index) override;

protected:
    void Form_Load() override;

private:
    void build();
    bool showRiver(int row);
    void clearGrids();
    SpreadGrid* grid(int index) const;
    int dataRows(SpreadGrid* g) const;
    void onChange(SpreadGrid* g, int row);
    void setButtons();

    QGroupBox* frames_[4] = {};
    QString projectWater_;
    // The river whose lists the grids hold (set when they are shown); the
    // river grid's active row is already the next river when it reports the move.
    int32_t shownRiver_ = 0;
    // Stored codes the lists do not offer, by row id: the municipalities'
    // banks, the structures' kinds, the tributaries' flows and banks.
    UnlistedCells* unlistedSiku_ = nullptr;
    UnlistedCells* unlistedKousaku_ = nullptr;
    UnlistedCells* unlistedKasenS_ = nullptr;
};

}  // namespace fendle
