#pragma once
// The bird colony list Cho_Bunpu ("鳥類集団分布地経年確認状況一覧表"): the
// project's colony sites (T_鳥類集団分布地一覧表, one row per colony in
// 整列番号 order, keyed by its 分布ID) and, for the colony shown, the years
// it was confirmed in the field (T_鳥類集団分布地_現地調査情報 under 整理番号 =
// 分布ID). The list grid SS_Kasyo chooses a colony; its detail is edited in
// the fields below, its years in the year grid. A save writes every colony
// onto its 分布ID (a new one is added and takes its number at once, so a
// second save never adds it again), renumbers the list, rewrites the shown
// colony's years and stamps both tables, all in one transaction.

#include "entry/common/EntryForm.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class NumberEdit;
class UnlistedCodes;
class SpreadGrid;

class Cho_Bunpu : public EntryForm {
    Q_OBJECT
public:
    // Columns of the list grid SS_Kasyo: what the list shows of each colony
    // (the form works from its list of colonies, not from the grid's cells).
    enum ListColumn {
        ListSpot = 1,
        ListSpecies = 2,
        ListSection = 3,
        ListRiver = 4,
        ListDist1 = 5,
        ListDist2 = 6,
        ListBank = 7,
        ListBankOther = 8,
        ListVegetation = 9,
        ListInterview = 10,
        ListInterviewStatus = 11,
        ListLiterature = 12,
        ListLiteratureStatus = 13,
        ListColumns = ListLiteratureStatus,
    };
    // Columns of the year grid vaSpread1.
    enum YearColumn { ColYear = 1, ColInfo = 2, ColStatus = 3, ColOrder = 4 };

    struct ColonyYearRow {
        int32_t 年度 = 0;
        int 情報の有無 = 0;  // position 0 blank, 1 有, 2 無
        QString 状況;
    };
    struct ColonyRow {
        int64_t 分布ID = 0;  // 0 until stored
        QString 箇所番号, 調査対象, 左右岸その他, 聞き取り状況, 文献状況;
        int32_t 河川コード = 0;
        // A stored Null shows empty and is written back Null unless the
        // colony is the one the detail shows when the list is saved: that one
        // is taken from its boxes (CollectColonies), where an empty box is 0,
        // since the distances place and order the rows.
        std::optional<double> 距離1 = 0.0, 距離2 = 0.0;
        int32_t 左右岸コード = -1;
        int32_t 植生区分コード = -1;
        int 聞き取り情報 = 0, 文献情報 = 0;
        int32_t 区分コード = -1;  // section (river) or lake area (dam)
        std::vector<ColonyYearRow> years;
    };

    explicit Cho_Bunpu(QWidget* parent = nullptr);

    QLabel* Label2[3] = {};
    SpreadGrid* SS_Kasyo = nullptr;
    QPushButton* Command3[2] = {};  // 上へ移動, 下へ移動
    QGroupBox* Frame3 = nullptr;
    QLabel* Label3_1 = nullptr;
    QLineEdit* Txt_Kasyo = nullptr;
    QComboBox* Cmb_Judan_Kubun = nullptr;
    QLabel* Label3_6 = nullptr;  // "河川名"
    QComboBox* Combo2 = nullptr;
    QLineEdit* Txt_Taisyo = nullptr;
    NumberEdit* ImNumber2[2] = {};
    QComboBox* Cmb_Sayu = nullptr;
    QLabel* Label10_1 = nullptr;  // "左右岸その他"
    QLineEdit* Text1 = nullptr;
    QComboBox* Cmb_SKubun = nullptr;
    QComboBox* Combo4[2] = {};  // 聞き取り情報, 文献情報
    QLineEdit* Txt_KJyokyo = nullptr;
    QLineEdit* Txt_BJyokyo = nullptr;
    SpreadGrid* vaSpread1 = nullptr;
    QPushButton* Command4 = nullptr;  // 行削除 of a year row
    QPushButton* Command1[3] = {};    // 保存, 終了, 行削除

    bool LoadSurveyYears();
    bool LoadColonies();
    void ShowColonyList();
    void ShowColony(int listRow);
    bool CheckColony();
    bool CollectColonies();
    bool SaveColonies();
    bool DeleteColony();
    bool DeleteYearRow();
    void Command1_Click(int index) override;

    const std::vector<ColonyRow>& Colonies() const { return colonies_; }
    const QStringList& YearChoices() const { return yearChoices_; }
    // The list row shown in the detail (the blank last row for a new colony).
    int CurrentRow() const { return current_; }

protected:
    void Form_Load() override;
    void ReleaseLists() override { colonies_.clear(); }

private:
    void build();
    bool damEdition() const;
    void markChanged();
    void selectRow(int row);
    void onListLeave(int newRow, bool& cancel);
    void moveColony(bool down);
    void followRiverOfSection();
    void enableRiverCombo();
    void applyBankRule();
    int yearDataRows() const;
    bool saveAll();

    std::vector<ColonyRow> colonies_;
    UnlistedCodes* unlisted_ = nullptr;  // a stored vegetation code the list does not offer
    QStringList yearChoices_;
    int current_ = 0;
};

}  // namespace fendle
