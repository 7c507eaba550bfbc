#pragma once
// The water-area and structure menus of a base-map project, opened from
// Syo_M_Genti2: Syo_M_Genti2_1 (water areas, river edition),
// Syo_M_Genti2_1_Dam (water areas, dam edition) and Syo_M_Genti2_2
// (structures, both editions; the dam edition hides 観測所データ入力). Each is
// a StageMenu of the field stage that keeps its own caption; its buttons open
// the list forms (BaseMapListForm.h).

#include "entry/common/StageMenu.h"

namespace fendle {

class Syo_M_Genti2_1 : public StageMenu {
    Q_OBJECT
public:
    explicit Syo_M_Genti2_1(QWidget* parent = nullptr);
};

class Syo_M_Genti2_1_Dam : public StageMenu {
    Q_OBJECT
public:
    explicit Syo_M_Genti2_1_Dam(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

class Syo_M_Genti2_2 : public StageMenu {
    Q_OBJECT
public:
    explicit Syo_M_Genti2_2(QWidget* parent = nullptr);

protected:
    void ApplyEditionLayout() override;
};

// Registers the three menus and the eight list forms.
void RegisterBaseMapWindows();

}  // namespace fendle
