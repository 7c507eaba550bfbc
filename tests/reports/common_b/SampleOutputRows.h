#pragma once
// The report rows of the common field sheets, written into the output
// database from a project of the sample survey as the edit phase of an
// aggregation run writes them: one target row per source row in source
// order, 出力順 from 1, the names looked up in the shipped masters (the
// survey header, the photo list and sheet, the district maps, the species
// confirmed while moving, the fish survey execution lists). It stands in
// for the aggregation until that run fills these tables itself.

#include "platform/db/Database.h"

#include <cstdint>

namespace fendle::test {

struct SampleSources {
    Database& input;
    Database& master;
    Database& output;
    int32_t code = 0;  // the project's 業務コード
    bool dam = false;
};

// Both survey header rows (river and dam), as every edition writes them.
void WriteHeaderRows(const SampleSources& s);
// T_写真一覧表 and T_写真票 from the photo sheet's rows.
void WritePhotoRows(const SampleSources& s);
// T_調査地区位置図 from the district map list.
void WriteDistrictMapRows(const SampleSources& s);
// T_移動中等における確認状況一覧表 from the records outside the districts.
void WriteMovingRows(const SampleSources& s);
// T_魚類_調査実施状況一覧表_1 … _3 from the districts, periods and methods (river edition).
void WriteFishStatusRows(const SampleSources& s);

// Everything above the project's edition has.
void WriteCommonSheetRows(const SampleSources& s);

}  // namespace fendle::test
