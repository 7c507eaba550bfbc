#pragma once
// All_M_BKikitori: the prior-survey menu (stage 2) of the groups without one
// of their own (benthic animals, plants and the base map, amphibians,
// reptiles and mammals, insects, plankton): the literature summary sheet and
// the advice and interview records.

#include "entry/common/StageMenu.h"

namespace fendle {

class All_M_BKikitori : public StageMenu {
    Q_OBJECT
public:
    explicit All_M_BKikitori(QWidget* parent = nullptr);
};

}  // namespace fendle
