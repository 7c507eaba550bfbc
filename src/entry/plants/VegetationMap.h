#pragma once
// The vegetation-map data of an environment base-map project:
//   Syok_Main         the small menu "植生図作成調査" (dam edition: only
//                     "植物群落");
//   Syok_Menseki      community areas at points along the project's rivers
//                     (T_植生面積); with previous = true it is
//                     Syok_Menseki_Zen over T_植生前回面積, whose "前回"
//                     takes over the areas of the latest earlier project on
//                     the same river;
//   Syok_Gunraku      the project's community list (T_植生群落) with
//                     subdivision letters and attributes; with previous =
//                     true Syok_Gunraku_Zen over T_植生前回群落 and "前回".
// A point is (河川コード, 左右岸コード, 距離, 堤防区分コード): the point grid
// keeps each point's stored key in hidden columns, so editing the visible key
// and saving moves the point's rows. Area rows carry their 面積ID; a
// community list row its stored subdivision number. Saves run in one
// transaction and report a failure with the table left as it was.

#include "entry/common/EntryForm.h"
#include "entry/common/StageMenu.h"
#include "foundation/GeoLists.h"

#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;
class UnlistedCells;

class Syok_Main : public StageMenu {
    Q_OBJECT
public:
    explicit Syok_Main(QWidget* parent = nullptr);
};

// The project whose vegetation-map rows "前回" takes over.
struct PreviousProject {
    int32_t 業務コード = 0;
    int16_t 調査年度 = 0;
    QString 業務名;
};
// The project of the same 地整, 事務所, 水系, 河川 and 分野 as the open one
// with the highest earlier 調査年度 (種別 is no condition). False when there
// is none; throws VbError when it cannot be read.
bool FindPreviousProject(PreviousProject& found);

// "011" for 1001, "03" for 3000, "00120" for 120.
QString CommunityDisplayCode(int32_t code);

class Syok_Gunraku : public EntryForm {
    Q_OBJECT
public:
    enum Column { ColClass = 1, ColLetter, ColName, ColCode, ColStoredSub, ColDisplay, ColAttribute };

    explicit Syok_Gunraku(bool previous = false, QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command1[4] = {};  // 保存, 終了, 行削除, 前回 (previous list only)

    bool Previous() const { return previous_; }
    bool CopyMode() const { return copyMode_; }
    void InitGunrakuForm();
    void AssignSubdivisionLetters(int n);
    bool CheckGunrakuInput();
    bool SaveCommunityRows();
    bool DeleteCommunityRow();
    void TakePrevious();
    void Command1_Click(int index) override;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    struct Row {
        int32_t 植生基本分類コード = 0;
        int32_t 区分細分番号 = 0;
        int32_t 植生群落コード = 0;
        QString 属性;
    };
    void build();
    bool loadRows(int32_t project, const QString& table, std::vector<Row>& rows);
    void showRows(const std::vector<Row>& rows);
    void setCommunityLists(int row, int classCode);
    int dataRows() const;
    void onChange(int col, int row);
    int32_t classCodeAt(int row) const;
    int32_t communityCodeAt(int row) const;

    bool previous_;
    QString table_;
    bool copyMode_ = false;
    std::vector<PlantCommunityRow> communities_;
    UnlistedCells* unlistedCells_ = nullptr;  // stored classes and communities the lists do not offer, by grid row
};

class Syok_Menseki : public EntryForm {
    Q_OBJECT
public:
    enum PointColumn { PtRiver = 1, PtBank, PtDistance, PtLevee, PtStoredRiver, PtStoredBank, PtStoredDistance, PtStoredLevee };
    enum AreaColumn { ArClass = 1, ArName, ArCode, ArOrder, ArArea, ArStoredOrder, ArId };

    explicit Syok_Menseki(bool previous = false, QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    QGroupBox* Frame2 = nullptr;  // 群落面積情報
    SpreadGrid* SS_Chiten = nullptr;
    SpreadGrid* SS_Menseki = nullptr;
    // 保存, 終了, 削除, 行削除, 前回 (previous areas only)
    QPushButton* Command1[5] = {};
    QPushButton* RowDelete() const { return Command1[3]; }

    bool Previous() const { return previous_; }
    void InitMensekiForm();
    // Both work on the point of the given point-grid row: the row being
    // left when asked on a point change (the grid's active row is then the
    // row entered), else the active row.
    bool CheckMensekiInput(int pointRow);
    bool SavePointAreas(int pointRow);
    void DeletePoint();
    void DeleteAreaRow();
    void TakePrevious();
    void Command1_Click(int index) override;

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    struct PointKey {
        int32_t river = 0;
        int32_t bank = 0;
        double distance = 0;
        int32_t levee = -1;
        bool stored = false;
    };
    void build();
    bool loadPoints();
    void pointChange(int oldRow, int newRow, bool& cancel);
    bool loadAreas(int row);
    void clearAreaGrid();
    void setCommunityLists(int row, int classCode);
    PointKey storedKey(int row) const;
    bool collectKey(int row, PointKey& key) const;
    int pointDataRows() const;
    int areaDataRows() const;
    void onPointChange(int row);
    void onAreaChange(int col, int row);
    void restoreKeyCells(int row);
    bool deletePointRows(int row);
    void afterPointDeleted();

    bool previous_;
    QString table_;
    bool copying_ = false;
    bool savingLeftPoint_ = false;  // the point left is being checked and saved
    std::vector<PlantCommunityRow> communities_;
    std::vector<int32_t> bankCodes_;  // 左右岸 1 and 2
    int remembered_[3] = {-1, -1, -1};
    UnlistedCells* unlistedCommunities_ = nullptr;  // stored communities the list does not offer, by 面積ID
};

}  // namespace fendle
