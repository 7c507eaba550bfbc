#pragma once
// Bun_BData: the species recorded by one previous survey (T_前回調査データ,
// dam edition T_前回調査データ_ダム湖), one grid row per stored row, for the
// catalogue row the opening list names. Every stored row is known by its
// 入力順1 (hidden column 13): a save writes each grid row onto the stored row
// of its 入力順1, adds the others (their new 入力順1 shown at once) and
// deletes the stored rows no grid row names, so an emptied grid deletes
// every row; the row delete removes the one stored row of its 入力順1. The
// species-name check fills 目録階層コード and 種コード of the stored rows;
// the form keeps them from load to save.

#include "entry/common/EntryForm.h"
#include "entry/common/ListSheet.h"

#include <QString>
#include <cstdint>

class QLabel;
class QPushButton;

namespace fendle {

class Bun_Catalog;
class ResultGrid;

class Bun_BData : public EntryForm {
    Q_OBJECT
public:
    enum Column {
        ColRiver = 1, ColDistance, ColName, ColClass, ColMethod, ColState, ColPlankton, ColConfirmed,
        ColRank, ColSpecies, ColDistanceKey, ColNameKey, ColOrder1, ColOrder2, ColCount = ColOrder2
    };

    explicit Bun_BData(Bun_Catalog* list, QWidget* parent = nullptr);

    void InitBData();
    bool LoadBData();
    void DispBData();
    void ClearBData();
    void SetKakuninLists(int row);
    bool CheckBData();
    bool SaveBData();
    bool DeleteBDataRow();
    void Command1_Click(int index) override;

    int32_t CatalogCode() const { return catalogCode_; }
    const QString& Table() const { return table_; }

    QLabel* Label1[4] = {};  // 業務名, 業務名（前回）, 調査項目, 調査年度
    ResultGrid* vaSpread1 = nullptr;
    QPushButton* Command1[3] = {};  // 保存, 終了, 行削除

protected:
    void Form_Load() override;
    void ReleaseLists() override;

private:
    void build();
    void edited(int col, int row);
    int lastDataRow() const;
    bool rowHasData(int row) const;
    const CodeChoiceList& methodsOf(int classPos) const;
    CodeChoiceList statesOf(int classPos) const;

    bool dam_;
    QString table_;
    int32_t catalogCode_ = 0;
    int16_t group_ = 0;
    int16_t kind_ = 0;
    QString previousName_;
    CodeChoiceList methods_[3];  // 両生類, 爬虫類, 哺乳類
    CodeChoiceList plankton_;
};

}  // namespace fendle
