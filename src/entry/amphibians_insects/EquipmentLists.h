#pragma once
// The survey methods and equipment of an amphibian, reptile and mammal
// project (Ryo_CyosaHohou, T_両爬哺調査手法) and the collection methods and
// equipment of an insect project (Kon_CyosaHohou, T_昆虫調査方法規格): one
// grid row per method, in 整列番号 order, on the shared project list sheet
// (ProjectListSheet: keyed save by the stored 整列番号 in hidden column 7,
// the row delete removing its stored row and closing the gap at once).
// 地区番号 and 調査回 are free texts naming the districts and rounds.

#include "entry/common/ListSheet.h"

namespace fendle {

// Amphibians, reptiles and mammals: column 1 (分類) is a hidden column
// nothing fills; 調査手法 is required; rows alike in columns 1-5 are refused
// whatever their notes.
class Ryo_CyosaHohou : public ProjectListSheet {
    Q_OBJECT
public:
    enum Column {
        ColClass = 1,      // 分類 (hidden, not stored)
        ColMethodText = 2, // 調査手法
        ColEquipment = 3,  // 使用機材 (structure, size, number)
        ColDistricts = 4,  // 地区番号 (free text)
        ColRounds = 5,     // 調査回 (free text)
        ColNote = 6,       // 特記事項
        ColOrder = 7,      // stored 整列番号 (hidden)
    };

    explicit Ryo_CyosaHohou(QWidget* parent = nullptr);

protected:
    void FillMethods(CodeChoiceList& /*methods*/) override {}
    bool CheckRow(int row) override;
    int LastComparedColumn() const override { return ColRounds; }
};

// Terrestrial insects: the collection method chosen from 採集方法マスタ,
// 使用機材 and 規格 required.
class Kon_CyosaHohou : public ProjectListSheet {
    Q_OBJECT
public:
    enum Column {
        ColMethod = 1,     // 採集方法コード (choice of 採集方法マスタ)
        ColEquipment = 2,  // 使用機材
        ColSpec = 3,       // 規格 (structure, specification, number)
        ColDistricts = 4,  // 地区番号 (free text)
        ColRounds = 5,     // 調査回 (free text)
        ColNote = 6,       // 特記事項
        ColOrder = 7,      // stored 整列番号 (hidden)
    };

    explicit Kon_CyosaHohou(QWidget* parent = nullptr);

protected:
    void FillMethods(CodeChoiceList& methods) override;
    bool CheckRow(int row) override;
};

}  // namespace fendle
