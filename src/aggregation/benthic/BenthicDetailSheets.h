#pragma once
// The benthic-animal detailed confirmation status by district
// (調査地区別詳細確認状況一覧表): one block per district and round with its
// samples across the sheet, the taxa the current survey confirmed down it,
// the individuals of each taxon in each sample and a closing row per sample.
// Tables _1, _2 and _4 are copies of saved queries; _3, _5 and _6 are
// computed from the project catalogue, after the project's rows were cleared.
//
// The samples and counts of the project are read once per step (the river
// queries and their "_ダム湖" twins for lake districts) and tallied in
// memory, with counters sized to each block. Each step returns 1 done or
// -1 error (logged or shown); any failure ends the step.

#include "aggregation/core/CatalogueNumbering.h"
#include "platform/text/Value.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// One sample column of a block.
struct SyousaiSample {
    int32_t 調査地区 = 0, 調査回 = 0, 水域環境区分コード = 0, コドラート番号 = 0, 底生調査区分コード = 0;
    Value firstWetWeight;  // Null until a count of a weighed place of the sample is read
    bool unweighed = false;  // a count came from a place without a wet weight
    double firstArea = 0;
};
using SyousaiSampleList = std::vector<SyousaiSample>;
// Individuals of each taxon of a block's list in each of its samples: [taxon][sample].
using SyousaiCounts = std::vector<std::vector<int32_t>>;

int Hensyu_Tei_SyousaiKakunin1(int32_t code);
int Hensyu_Tei_SyousaiKakunin2(int32_t code);
int Hensyu_Tei_SyousaiKakunin4(int32_t code);
// Group 2 only (others give 1 at once).
int Hensyu_Tei_SyousaiKakunin3(int32_t code, GyomuMokList& catalogue);

// The samples of a block (district d, round r; flag not 0: a lake district).
int GetSyousaiSampleList(int32_t code, int32_t district, int32_t round, int flag, SyousaiSampleList& samples);
// Adds the individuals of the block's taxa in its samples; the number of
// count rows found, or -1. taxa's work fields 調査地区 and 調査回 are set for
// every taxon found.
long SumSyousaiKotaisu(int32_t code, int32_t district, int32_t round, int flag, SyousaiSampleList& samples,
                       GyomuMokList& taxa, SyousaiCounts& counts);
int SaveSyousaiKakunin3(int32_t code, const GyomuMokList& out);
int SaveSyousaiKakunin5(int32_t code, const SyousaiSampleList& samples, const GyomuMokList& out, const SyousaiCounts& counts);
int SaveSyousaiKakunin6(int32_t code, const SyousaiSampleList& samples, const GyomuMokList& out, const SyousaiCounts& counts);

}  // namespace fendle
