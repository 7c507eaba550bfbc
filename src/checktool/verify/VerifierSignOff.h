#pragma once
// The verifier sign-off (table 一次チェック照査者 of the input database): the one
// row the sign-off window f_Shousa keeps, read as ShousaData by the export
// (header file of every survey data file set) and by the printed check form.

#include <QString>

namespace fendle::quandel {

// One sign-off, every value as text: 照査日, 照査者, 担当者, DB管理責任者.
struct ShousaData {
    QString HSDate;  // 照査日
    QString HSName;  // 照査者
    QString HTName;  // 担当者
    QString HKName;  // DB管理責任者
};

// Reads the row with the lowest 整理番号 into sign (each value through
// GetFieldText). True also when the table is empty (sign then stays empty);
// False when the table cannot be read, after the box "<GetShousaData>".
bool GetShousaData(ShousaData& sign);

}  // namespace fendle::quandel
