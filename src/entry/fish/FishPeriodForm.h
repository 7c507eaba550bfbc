#pragma once
// The survey periods of the lake districts, dam edition (Gyo_JikiItiran_Dam):
// the shared period list over T_魚類時期設定_ダム湖 (fish) or
// T_底生時期設定_ダム湖 (benthic animals), chosen by the open project's
// group. A rewrite that renumbers the periods carries the lake rounds and the
// rows keyed by them to the new numbers in the same transaction.

#include "entry/common/PeriodListForm.h"

namespace fendle {

// The lake periods of the open project's group (1 fish, 2 benthic).
PeriodTableSpec LakePeriodSpec(int group);

class Gyo_JikiItiran_Dam : public PeriodListForm {
    Q_OBJECT
public:
    explicit Gyo_JikiItiran_Dam(QWidget* parent = nullptr);
};

}  // namespace fendle
