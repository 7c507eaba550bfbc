#pragma once
// The planned survey methods of a benthic-animal project (Tei_CyosaHohou,
// T_底生調査方法) and of a plankton project (Ptn_CyosaHohou,
// T_プランクトン調査手法): one grid of free rows for the whole project on the
// project list sheet (entry/common/ListSheet.h). Column 1 offers the group's
// kind list by code; the district and round columns are free texts. A save
// writes each grid row over the stored row it was loaded from and numbers
// the rows 1 … n; a row delete removes that one stored row and closes the
// gap in one transaction, leaving the other rows' edits pending. A stored
// row without 整列番号 is shown as an unsaved row and is replaced by it at
// the next save. The sheets add the menu 編集 (コピー, 貼付け); the benthic
// sheet requires 調査方法 and 構造, the plankton sheet refuses two rows alike
// and keeps its own changed flag.

#include "entry/common/ListSheet.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

class MethodSheet : public ProjectListSheet {
    Q_OBJECT
public:
    enum class Group { Benthic, Plankton };
    using MethodRow = Row;

    Group SheetGroup() const { return group_; }
    QString Table() const;
    const CodeChoiceList& Kinds() const { return MethodChoices(); }
    bool Changed() const;

    bool CheckRows() override;
    bool CheckDuplicateMethodRows();
    void Command1_Click(int index) override;

protected:
    MethodSheet(Group group, QWidget* parent);
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void FillMethods(CodeChoiceList& methods) override;
    void SetChangedState(bool on) override;
    void BeforeWriteRows() override;

private:
    Group group_;
    bool changed_ = false;  // the plankton sheet's own changed flag
};

// 底生動物調査方法
class Tei_CyosaHohou : public MethodSheet {
    Q_OBJECT
public:
    explicit Tei_CyosaHohou(QWidget* parent = nullptr) : MethodSheet(Group::Benthic, parent) {}
};

// 動植物プランクトン調査方法
class Ptn_CyosaHohou : public MethodSheet {
    Q_OBJECT
public:
    explicit Ptn_CyosaHohou(QWidget* parent = nullptr) : MethodSheet(Group::Plankton, parent) {}
};

}  // namespace fendle
