#pragma once
// The five stage menus of a plant project: 初期データ設定 (both kinds),
// 現地調査結果入力 of a flora project (Syo_M_Genti) and of an environment
// base-map project (Syo_M_Genti2), and 結果とりまとめ (Syo_M_Seiri and
// Syo_M_Seiri2, one class). Each is the step table of a StageMenu with its
// edition layout; the gating rules of the field menus live in UpdateNotices.

#include "entry/common/StageMenu.h"

#include <QString>
#include <utility>
#include <vector>

namespace fendle {

// Stage 1, flora and base-map projects.
class Syo_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Syo_M_Keikaku(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

// Stage 3, flora project.
class Syo_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Syo_M_Genti(QWidget* parent = nullptr);
};

// Stage 3, environment base-map project.
class Syo_M_Genti2 : public StageMenu {
    Q_OBJECT
public:
    explicit Syo_M_Genti2(QWidget* parent = nullptr);
};

// Stage 4: object name Syo_M_Seiri (flora) or Syo_M_Seiri2 (base map).
class Syo_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    enum Kind { Flora, BaseMap };
    explicit Syo_M_Seiri(Kind kind, QWidget* parent = nullptr);
};

// Registers the plant menus and forms.
void RegisterPlantWindows();

}  // namespace fendle
