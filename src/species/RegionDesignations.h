#pragma once
// Add_Kubun: the user's own region designations under a designating document
// ("未掲載重要種地域指定登録"). Every button writes at once; nothing is pending.

#include "foundation/FormStack.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class NumberEdit;
class SpreadGrid;

class Add_Kubun : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Kubun(QWidget* parent = nullptr);

    enum Column {
        ColDocument = 1, ColCategory, ColAbbrev, ColRegion, ColPref, ColCity, ColYear, ColDocCode, ColRegionCode,
        ColFlag0 = 10, ColCount = 16
    };

    QComboBox* Cmb_Bunya = nullptr;
    SpreadGrid* SS1 = nullptr;
    QLineEdit* Text1[6] = {};
    NumberEdit* ImNumber2 = nullptr;
    QPushButton* Command2[3] = {};  // 追加, 修正, 削除
    QPushButton* Command1[1] = {};  // 終了

    void LoadDesignationList();
    void ShowDesignation(int col, int row);
    bool AddDesignation();
    bool ModifyDesignation();
    bool DeleteDesignation();

    static QColor UserColor();
    static QColor NationwideColor();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool RequireRegionName();
    void reloadAndShow(int col, int row);
    int currentGroup() const;
    bool filling_ = false;
};

}  // namespace fendle
