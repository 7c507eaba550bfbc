#pragma once
// The survey periods of a plant project (Syo_JikiItiran): the shared period
// list over T_植物時期設定 with the survey-item boxes of a base-map project.
// The period numbers are the round numbers of the flora, composition and
// cross-section rounds: a renumbering carries those rounds, their survey
// settings and their staff to the new numbers in the same transaction, and a
// period that rounds use cannot be deleted.

#include "entry/common/PeriodListForm.h"

namespace fendle {

PeriodTableSpec PlantPeriodSpec();

class Syo_JikiItiran : public PeriodListForm {
    Q_OBJECT
public:
    explicit Syo_JikiItiran(QWidget* parent = nullptr);
};

}  // namespace fendle
