#pragma once
// The stage menus of the benthic-animal and plankton surveys: each is the
// step table of a StageMenu (entry/common) with its few special cases.
//   Tei_M_Keikaku   benthic 初期データ設定 (the dam edition hides the section
//                   button and closes the gap)
//   Tei_M_Genti     benthic 現地調査結果入力, both editions (object name
//                   Tei_M_Genti2 in the dam edition: two sheets side by side)
//   Tei_M_Seiri     benthic 結果とりまとめ
//   Ptn_M_Keikaku, Ptn_M_Genti, Ptn_M_Seiri   the plankton twins

#include "entry/common/StageMenu.h"

#include <QString>
#include <utility>
#include <vector>

namespace fendle {

class Tei_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Tei_M_Keikaku(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

class Tei_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Tei_M_Genti(QWidget* parent = nullptr);
};

class Tei_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    explicit Tei_M_Seiri(QWidget* parent = nullptr);
};

class Ptn_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Ptn_M_Keikaku(QWidget* parent = nullptr);
};

class Ptn_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Ptn_M_Genti(QWidget* parent = nullptr);
};

class Ptn_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    explicit Ptn_M_Seiri(QWidget* parent = nullptr);
};

// Registers the menus, district forms, method sheets and data windows of both groups.
void RegisterBenthicPlanktonWindows();

}  // namespace fendle
