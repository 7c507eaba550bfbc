#pragma once
// The five stage menus of the bird survey (初期データ設定, 事前調査様式,
// 現地調査結果入力 of each edition, 結果とりまとめ): each is the step table
// of a StageMenu (entry/common) with its own header label names and the
// layout its edition closes up.

#include "entry/common/StageMenu.h"

namespace fendle {

// Stage 1: initial data.
class Cho_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Cho_M_Keikaku(QWidget* parent = nullptr);
};

// Stage 2: prior-survey sheets.
class Cho_M_BKikitori : public StageMenu {
    Q_OBJECT
public:
    explicit Cho_M_BKikitori(QWidget* parent = nullptr);
};

// Stage 3, river edition (districts by census method, rounds).
class Cho_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Cho_M_Genti(QWidget* parent = nullptr);
};

// Stage 3, dam edition (districts by area, rounds, spots).
class Cho_M_Genti2 : public StageMenu {
    Q_OBJECT
public:
    explicit Cho_M_Genti2(QWidget* parent = nullptr);
};

// Stage 4: results summary.
class Cho_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    explicit Cho_M_Seiri(QWidget* parent = nullptr);
};

// Registers the bird menus and the bird forms of this folder (the district,
// round, spot and result forms, the equipment, hunting and colony lists);
// the windows the menus share with other groups register where they live.
void RegisterBirdWindows();

}  // namespace fendle
