#pragma once
// The survey header every report needs (KihonData): read once when the
// report selection opens or a run starts without it, from the project's row
// of T_調査基本情報 (river edition) or T_調査基本情報_ダム湖 (dam edition) in
// the output database, which the edit phase of an aggregation run writes;
// and its row on a report sheet, written by one writer over a table of
// layouts.

#include <array>
#include <cstdint>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// True when ReportLib.KihonData now holds the project's header. False after
// a message: "出力用データがありません。…" when the project has no row (the
// record is left as it was), the data-access prompts when the table cannot be
// read, the error box "[GetKihonData]" when a value does not convert (the
// fields copied before keep their new values).
bool GetKihonData(int32_t gyomuCode);
// The same from T_調査基本情報_ダム湖, with 管轄名, ダム名, ダム湖名, 所在地名.
bool GetKihonDataDam(int32_t gyomuCode);


// The survey header row of a report sheet: 地整_都道府県名, 事務所_部局名,
// 水系名, the river or dam name and 調査年度 of KihonData, each in its column
// (0: not written). SetCellText leaves a cell as the template has it for an
// empty value. A module names its layout; the named ones below are the
// header writers several sheets share:
//
//   WriteSurveyHeader(ws, KihonHeader::C);
//   WriteSurveyHeader(ws, SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::Dam));
struct SurveyHeaderLayout {
    enum class RiverOrDam : uint8_t {
        River,      // always 河川名
        Dam,        // always ダム名
        ByEdition,  // Systemflag 0 河川名, 1 ダム名, any other value nothing
        Both,       // 河川名 then ダム名 into the same cell (a dam name replaces the river name)
    };
    long row = 2;
    long regionColumn = 0;
    long officeColumn = 0;
    long waterSystemColumn = 0;
    long riverOrDamColumn = 0;
    long yearColumn = 0;
    RiverOrDam rule = RiverOrDam::ByEdition;
};

// The layout of a header row from its five columns (地整_都道府県名, 事務所_部局名,
// 水系名, the river or dam name, 調査年度), the river/dam rule and its row.
constexpr SurveyHeaderLayout SurveyHeaderAt(const std::array<long, 5>& columns, SurveyHeaderLayout::RiverOrDam rule,
                                            long row = 2)
{
    return SurveyHeaderLayout{row, columns[0], columns[1], columns[2], columns[3], columns[4], rule};
}

void WriteSurveyHeader(xlsx::Worksheet* ws, const SurveyHeaderLayout& layout);

// The header writers that several sheets share, by their names.
namespace KihonHeader {
using R = SurveyHeaderLayout::RiverOrDam;
// SetKihonHeaderA: the photo sheet and two bird sheets.
inline constexpr SurveyHeaderLayout A = SurveyHeaderAt({1, 5, 9, 13, 17}, R::River);
// SetKihonHeaderB: the summary sheets, the benthic and 1 km lists.
inline constexpr SurveyHeaderLayout B = SurveyHeaderAt({1, 6, 11, 16, 20}, R::River);
// SetKihonHeaderC: the plant confirmation list and a bird sheet.
inline constexpr SurveyHeaderLayout C = SurveyHeaderAt({1, 6, 10, 14, 18}, R::River);
// SetKihonHeaderD: the fish pre-survey lists (river or dam name by edition).
inline constexpr SurveyHeaderLayout D = SurveyHeaderAt({1, 8, 15, 22, 29}, R::ByEdition);
// SetKihonHeaderE of the fish sheets: D with the river name in both editions.
inline constexpr SurveyHeaderLayout E = SurveyHeaderAt({1, 8, 15, 22, 29}, R::River);
// SetKihonHeaderE of the discussion sheets (A_Seisokutokasen, A_Syoken).
inline constexpr SurveyHeaderLayout Discussion = SurveyHeaderAt({1, 2, 3, 4, 5}, R::River);
// SetKihonHeaderJiki: row 4 of the bird distribution pages.
inline constexpr SurveyHeaderLayout Jiki = SurveyHeaderAt({1, 6, 10, 14, 18}, R::River, 4);
// SetKihonHeaderSyudan: the bird colony list.
inline constexpr SurveyHeaderLayout Syudan = SurveyHeaderAt({1, 4, 8, 11, 13}, R::ByEdition);
// The dam forms.
inline constexpr SurveyHeaderLayout Jokyo = SurveyHeaderAt({1, 4, 7, 10, 13}, R::Dam);
inline constexpr SurveyHeaderLayout Chiku = SurveyHeaderAt({1, 7, 10, 15, 20}, R::Dam);
inline constexpr SurveyHeaderLayout HoryuDam = SurveyHeaderAt({1, 4, 8, 15, 22}, R::Dam);
inline constexpr SurveyHeaderLayout SyuryoD = SurveyHeaderAt({1, 3, 5, 6, 7}, R::Dam);
inline constexpr SurveyHeaderLayout Syashinhyo_D = SurveyHeaderAt({1, 5, 9, 13, 17}, R::Dam);
inline constexpr SurveyHeaderLayout Syashinseiri_D = SurveyHeaderAt({1, 4, 6, 10, 12}, R::Dam);
inline constexpr SurveyHeaderLayout Syashinseiri_D_Birds = SurveyHeaderAt({1, 4, 6, 10, 13}, R::Dam);
inline constexpr SurveyHeaderLayout Doteibunken_D = SurveyHeaderAt({1, 4, 5, 7, 10}, R::Dam);
inline constexpr SurveyHeaderLayout Doteibunken_D_BaseMap = SurveyHeaderAt({1, 3, 4, 7, 10}, R::Dam);
// The common pre-survey sheets.
inline constexpr SurveyHeaderLayout Kiobunken = SurveyHeaderAt({1, 5, 9, 13, 17}, R::ByEdition);
inline constexpr SurveyHeaderLayout Doteibunken = SurveyHeaderAt({1, 3, 4, 7, 10}, R::River);
inline constexpr SurveyHeaderLayout Sidojyogen = SurveyHeaderAt({1, 3, 4, 7, 8}, R::ByEdition);
inline constexpr SurveyHeaderLayout Syashinseiri = SurveyHeaderAt({1, 4, 6, 9, 11}, R::River);
}  // namespace KihonHeader

// SetKihonHeaderD, the named writer the fish pre-survey lists call.
void SetKihonHeaderD(xlsx::Worksheet* ws);
inline SurveyHeaderLayout KihonHeaderDLayout() { return KihonHeader::D; }

}  // namespace fendle
