#pragma once
// The four stage menus of the fish survey (初期データ設定, 事前調査様式,
// 現地調査結果入力 in both editions, 結果とりまとめ): each is the step table
// of a StageMenu (entry/common) with its few special cases.

#include "entry/common/StageMenu.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace fendle {

// Stage 1: initial data.
class Gyo_M_Keikaku : public StageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_Keikaku(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

// Stage 2: prior-survey sheets.
class Gyo_M_BKikitori : public StageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_BKikitori(QWidget* parent = nullptr);
};

// Stage 3, both editions: object name Gyo_M_Genti (river) or Gyo_M_Genti2 (dam).
class Gyo_M_Genti : public StageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_Genti(QWidget* parent = nullptr);
};

// Stage 4: results summary.
class Gyo_M_Seiri : public StageMenu {
    Q_OBJECT
public:
    explicit Gyo_M_Seiri(QWidget* parent = nullptr);
};

// Registers the fish menus and every window they open.
void RegisterFishWindows();

}  // namespace fendle
