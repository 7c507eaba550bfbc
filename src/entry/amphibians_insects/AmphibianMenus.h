#pragma once
// The six menus of the amphibian, reptile and mammal survey (group 5) and
// the insect survey (group 6) on the shared stage-menu base: 初期データ設定
// (Ryo_M_Keikaku, Kon_M_Keikaku), 現地調査結果入力 (Ryo_M_Genti, Kon_M_Genti)
// and 結果とりまとめ (Ryo_M_Seiri, Kon_M_Seiri). Group 5's field-survey steps
// open as a chain (districts, periods, rounds of either line, trap kinds,
// results), group 6's step by step. The results menus neither gate their
// steps nor refresh the main menu when they close.

#include "entry/common/StageMenu.h"

namespace fendle {

class Ryo_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Ryo_M_Keikaku(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

class Kon_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Kon_M_Keikaku(QWidget* parent = nullptr);
};

class Ryo_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Ryo_M_Genti(QWidget* parent = nullptr);
};

class Kon_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Kon_M_Genti(QWidget* parent = nullptr);
};

class Ryo_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    explicit Ryo_M_Seiri(QWidget* parent = nullptr);
};

class Kon_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    explicit Kon_M_Seiri(QWidget* parent = nullptr);
};

// Registers the menus and the forms of groups 5 and 6: districts, rounds,
// methods and equipment lists, trap placements, results and specimen
// registers; the windows the menus share with other groups register where
// they live.
void RegisterAmphibianInsectWindows();

}  // namespace fendle
