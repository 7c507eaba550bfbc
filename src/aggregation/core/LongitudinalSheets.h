#pragma once
// The longitudinal confirmation list (縦断確認状況一覧表) of fish and bird
// projects: for every taxon of the project catalogue and every section along
// the rivers, whether this survey's results and the previous surveys'
// records confirmed it there, with the species counts of each section.
// Sections are the project's river sections (T_区間設定), or the survey
// districts of a dam-edition fish project.
//
// Each source is read once per step and tallied in memory; current and
// previous marks are kept apart for any number of sections. Each step
// returns 1 done or -1 error.

#include "aggregation/core/CatalogueNumbering.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

struct JudanKukan {
    int32_t 河川コード = 0;
    QString 河川名;
    int32_t divisionCode = 0;  // 区分コード, or the district's 河川環境縦断区分 (dam fish)
    QString divisionName;      // 環境区分, or the district's ダム湖環境エリア区分名 (dam fish)
    int32_t 調査地区 = 0;      // dam fish only
    double 距離1 = 0, 距離2 = 0;
};
using JudanKukanList = std::vector<JudanKukan>;  // sections 1..n at 0..n-1

// The marks of a list: result rows and previous-survey records of each record in each section.
struct JudanMarks {
    size_t sections = 0;
    std::vector<int32_t> current, previous;  // [record * sections + section]
    void reset(size_t records, size_t sectionCount);
    int32_t& now(size_t record, size_t section) { return current[record * sections + section]; }
    int32_t& before(size_t record, size_t section) { return previous[record * sections + section]; }
};

// Groups 1 and 4; others give 1 at once.
int Hensyu_All_JudanKakunin(int32_t code, GyomuMokList& catalogue);
// The sections; -1 (logged or shown) when they cannot be read.
int LoadJudanKukan(int32_t code, JudanKukanList& out);
int LoadJudanKukanDam(int32_t code, JudanKukanList& out);
// Counts the current survey's result rows of each record in each section.
int CountJudanKonkai(int32_t code, const QString& word, const JudanKukanList& sections, const GyomuMokList& list,
                     JudanMarks& marks);
// Counts the previous-survey records of each record whose distance lies in a
// section of its river (start included, end excluded).
int CountJudanZenkai(int32_t code, const JudanKukanList& sections, const GyomuMokList& list, JudanMarks& marks);
int SaveJudanKakunin1(int32_t code, const QString& word, const GyomuMokList& list);
int SaveJudanKakunin2(int32_t code, const QString& word, const JudanKukanList& sections);
int SaveJudanKakunin3(int32_t code, const QString& word, const JudanKukanList& sections, const GyomuMokList& list,
                      JudanMarks& marks);
int SaveJudanKakunin4(int32_t code, const QString& word, const JudanKukanList& sections, const GyomuMokList& list,
                      JudanMarks& marks);

}  // namespace fendle
