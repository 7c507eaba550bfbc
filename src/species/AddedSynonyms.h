#pragma once
// The user's added synonyms (Japanese names) of catalog species: the
// registration window Add_Imyou. System-wide (no project); the group of the
// open project is chosen when it opens.

#include "foundation/FormStack.h"

#include <QString>
#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

class Add_Imyou : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Imyou(QWidget* parent = nullptr);

    QComboBox* Cmb_Bunya = nullptr;
    QLineEdit* Txt_Syu = nullptr;
    QPushButton* Command2 = nullptr;         // 検索
    SpreadGrid* SS_Syu = nullptr;
    SpreadGrid* SS_Imyou = nullptr;
    std::array<QPushButton*, 3> Command1{};  // 終了, 保存, 行削除

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

private:
    void ChooseGroup();
    void Search();
    bool SaveSynonyms(int32_t species);
    bool LoadSynonyms(int32_t species);
    void SaveButton();
    void DeleteRow();
    void SynonymRowEntered(int row);
    void SynonymChanged(int col, int row);
    int32_t CurrentSpecies() const;
    QString GroupColumn() const;

    int group_ = -1;
    bool loading_ = false;
};

// The synonyms, official and added, of every species of a survey group.
class Mas_IMyou : public FormStackWindow {
    Q_OBJECT
public:
    explicit Mas_IMyou(QWidget* parent = nullptr);

    QComboBox* Cmb_Bunya = nullptr;
    SpreadGrid* SS1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void Form_Load() override;

private:
    void ChooseGroup();
    int group_ = -1;
    bool loading_ = false;
};

}  // namespace fendle
