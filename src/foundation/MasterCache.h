#pragma once
// The in-memory copies of the master code tables (MasterCacheLists), read
// once at start-up from MasterDb by one table-driven loader: each load names
// its table, its ORDER BY, its record type and the column each field comes
// from with its reading rule, and whether start-up requires it (R, loads
// 1-42: the first failure stops) or tries it (T, loads 43-77: each failure
// is reported and the rest still load).
//
// Every list is a vector whose element 0 exists and is never filled; rows
// occupy 1..UBound in the order the database returns them.
//
// Reading rules: text columns turn Null into ""; code and flag columns and
// the texts marked strict fail the load on Null; the colour columns of
// 植生基本分類マスタ turn Null into 0.

#include "foundation/GeoLists.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace fendle {

template <class R>
using MasterList = std::vector<R>;

// The upper bound of a 1-based list (its row count).
template <class R>
inline int UBound(const std::vector<R>& list)
{
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// The generic code record most lists share.
struct MasterCodeRecord {
    int16_t Code = 0;
    int32_t SubCode1 = 0;
    int32_t SubCode2 = 0;
    QString Name;
    QString Remark;
    bool Flag1 = false;
    bool Flag2 = false;
    bool Flag3 = false;
    bool Flag4 = false;
    bool Flag5 = false;
};

struct BunyaMasterRecord {  // 分野マスタ
    int16_t 分野コード = 0;
    QString 分野名L;
    QString 分野名S;
    bool 河川Flag = false;
    bool ダムFlag = false;
};

struct SurveyItemRecord {  // 調査項目マスタ
    int16_t 分野コード = 0;
    int16_t システム使用種別コード = 0;
    QString 分野名;
    QString 分野名S;
    bool 河川フラグ = false;
    bool ダムフラグ = false;
};

struct RiverbedMaterialRecord {  // 河床材料マスタ: one use flag per group 1-6
    int16_t 河床材料コード = 0;
    QString 河床材料;
    QString 河床材料記号;
    bool 利用_魚 = false;
    bool 利用_底 = false;
    bool 利用_植 = false;
    bool 利用_鳥 = false;
    bool 利用_両 = false;
    bool 利用_昆 = false;
    QString 備考;
};

struct WaterAreaBedRecord {  // 水域環境区分河床型マスタ (load 13)
    int16_t 水域環境河床型コード = 0;
    QString 水域環境河床型;
    bool 利用_基図 = false;
    bool 利用_底 = false;
    QString 備考;
};

struct VegetationClassRecord {  // 植生基本分類マスタ
    int16_t 植生基本分類コード = 0;
    QString 植生基本分類名;
    QString 植生基本細分類名;
    int16_t 独自分類番号 = 0;
    QString 独自分類名;
    QString 独自細分類名;
    int32_t 色R = 0;
    int32_t 色G = 0;
    int32_t 色B = 0;
    QString 備考;
};

struct ObservationConfirmRecord {  // 観察内容確認マスタ
    int16_t 観察内容確認コード = 0;
    QString 観察内容確認;
    bool 両 = false;
    bool 爬 = false;
    bool 哺 = false;
    bool 昆虫 = false;
    QString 備考;
};

struct FishMethodRecord {  // 魚類調査方法マスタ
    int16_t 魚類調査方法コード = 0;
    QString 魚類調査方法;
    QString 備考;
    bool 河川Flg = false;
    bool ダムFlg = false;
};

struct FishMethodSpecRecord {  // 魚類調査方法規格努力量マスタ
    int16_t 魚類調査方法コード = 0;
    QString 規格1, 規格2, 規格3, 規格4, 規格5, 規格6;
    QString 努力量1, 努力量2;
    QString 備考;
    bool 河川Flg = false;
    bool ダムFlg = false;
    std::array<bool, 7> 規格型{};  // 1-6 from 規格1型 … 規格6型; 0 unused
};

struct CollectionMethodRecord {  // 採集方法マスタ
    int16_t 採集方法コード = 0;
    QString 採集方法;
    std::array<bool, 5> 採集法{};  // 1-4 from 採集法１ … 採集法４; 0 unused
    QString 備考;
};

struct FisheryUnitRecord {  // 漁業実態調査単位マスタ
    int16_t 漁業単位コード = 0;
    QString 漁業単位;
    QString 備考;
};

struct ConfirmedSpeciesClassRecord {  // 現地調査確認種区分マスタ
    int16_t 確認種区分コード = 0;
    QString 確認種区分;
    QString 備考;
    bool 魚類 = false, 底生 = false, 植物 = false, 鳥類 = false, 両爬哺 = false, 昆虫 = false;
};

struct SpecialSpeciesClassRecord {  // 特定種指定区分マスタ
    int16_t 特定種指定区分コード = 0;
    QString 特定種指定区分;
    QString 備考;
};

struct AlienClassRecord {  // 外来種区分マスタ
    int16_t 外来種区分コード = 0;
    QString 外来種区分;
    QString 備考;
    bool 魚 = false, 底 = false, 植 = false, 鳥 = false, 両 = false, 昆 = false;
    QString 外来種区分略名;
};

struct SurveyorClassRecord {  // 調査者区分マスタ
    int16_t 区分コード = 0;
    QString 区分名;
    QString 備考;
    int32_t 整列番号 = 0;
};

struct RevetmentKindRecord {  // 護岸水制種別マスタ
    int16_t 種別コード = 0;
    QString 種別;
    bool 護岸 = false;
    bool 水制 = false;
    QString 備考;
};

struct TargetEnvironmentRecord {  // 調査対象環境区分マスタ
    int16_t 水域環境区分コード = 0;
    QString 水域環境区分;
    bool 利用_底 = false;
    bool 利用_魚 = false;
    bool 利用_ダム魚 = false;
    bool 利用_ダム底河 = false;
    bool 利用_基図 = false;
    QString 備考;
};

struct CrossingStructureRecord {  // 河川横断工作物分類マスタ
    int16_t 分類コード = 0;
    QString 分類;
    QString 略号;
    QString 備考;
};

// The lists, each named after its table (load 46, the second list of
// 水域環境区分河床型マスタ, by its load number).
struct MasterCacheListsType {
    MasterList<BunyaMasterRecord> 分野マスタ;                                // 2
    MasterList<SurveyItemRecord> 調査項目マスタ;                             // 3
    MasterList<MasterCodeRecord> 河川区分マスタ;                             // 4
    MasterList<MasterCodeRecord> 左右岸マスタ;                               // 5
    MasterList<MasterCodeRecord> 有無マスタ;                                 // 6
    MasterList<MasterCodeRecord> セグメント区分マスタ;                       // 7
    MasterList<MasterCodeRecord> 河川形態マスタ;                             // 8
    MasterList<MasterCodeRecord> 干潟の河床材料マスタ;                       // 9
    MasterList<MasterCodeRecord> 季節マスタ;                                 // 10
    MasterList<MasterCodeRecord> 天候マスタ;                                 // 11
    MasterList<RiverbedMaterialRecord> 河床材料マスタ;                       // 12
    MasterList<WaterAreaBedRecord> 水域環境区分河床型マスタ;                 // 13
    MasterList<MasterCodeRecord> 礫の状態マスタ;                             // 14
    MasterList<MasterCodeRecord> 底生環境区分;                               // 15
    MasterList<MasterCodeRecord> 群落地形マスタ;                             // 16
    MasterList<MasterCodeRecord> 群落環境マスタ;                             // 17
    MasterList<MasterCodeRecord> 群落土湿;                                   // 18
    MasterList<VegetationClassRecord> 植生基本分類マスタ;                    // 19
    MasterList<MasterCodeRecord> 鳥類位置マスタ;                             // 20
    MasterList<MasterCodeRecord> 繁殖行動マスタ;                             // 21
    MasterList<MasterCodeRecord> 環境類型マスタ;                             // 22
    MasterList<MasterCodeRecord> 風の状況マスタ;                             // 23
    MasterList<MasterCodeRecord> 性別マスタ;                                 // 24
    MasterList<ObservationConfirmRecord> 観察内容確認マスタ;                 // 25
    MasterList<FishMethodRecord> 魚類調査方法マスタ;                         // 26
    MasterList<FishMethodSpecRecord> 魚類調査方法規格努力量マスタ;           // 27
    MasterList<CollectionMethodRecord> 採集方法マスタ;                       // 28
    MasterList<MasterCodeRecord> 鳥類保護区分マスタ;                         // 29
    MasterList<MasterCodeRecord> 植生階層マスタ;                             // 30
    MasterList<MasterCodeRecord> 高低マスタ;                                 // 31
    MasterList<MasterCodeRecord> 集団分布地マスタ;                           // 32
    MasterList<MasterCodeRecord> 植生粗密マスタ;                             // 33
    MasterList<MasterCodeRecord> 土壌湿り具合マスタ;                         // 34
    MasterList<MasterCodeRecord> 鳥類利用形態区分コード;                     // 35
    MasterList<MasterCodeRecord> 確認区間マスタ;                             // 36
    MasterList<MasterCodeRecord> 底生調査区分マスタ;                         // 37
    MasterList<MasterCodeRecord> 作図マスタ;                                 // 38
    MasterList<MasterCodeRecord> 群落土性;                                   // 39
    MasterList<FisheryUnitRecord> 漁業実態調査単位マスタ;                    // 40
    MasterList<MasterCodeRecord> 魚類生活型マスタ;                           // 41
    MasterList<MasterCodeRecord> 観察内容状態マスタ;                         // 42
    MasterList<MasterCodeRecord> 調査手法マスタ;                             // 43
    MasterList<MasterCodeRecord> 両爬哺分類マスタ;                           // 44
    MasterList<MasterCodeRecord> 堤外地_堤内地の状況マスタ;                  // 45
    MasterList<MasterCodeRecord> 水域環境区分河床型マスタ46;                 // 46
    MasterList<MasterCodeRecord> 堤防区分マスタ;                             // 47
    MasterList<ConfirmedSpeciesClassRecord> 現地調査確認種区分マスタ;        // 48
    MasterList<MasterCodeRecord> 写真区分マスタ;                             // 49
    MasterList<MasterCodeRecord> 鳥類調査方法マスタ;                         // 50
    MasterList<MasterCodeRecord> 手段マスタ;                                 // 51
    MasterList<MasterCodeRecord> 鳥類年齢マスタ;                             // 52
    MasterList<SpecialSpeciesClassRecord> 特定種指定区分マスタ;              // 53
    MasterList<AlienClassRecord> 外来種区分マスタ;                           // 54
    MasterList<MasterCodeRecord> 区分マスタ;                                 // 55
    MasterList<SurveyorClassRecord> 調査者区分マスタ;                        // 56
    MasterList<RevetmentKindRecord> 護岸水制種別マスタ;                      // 57
    MasterList<TargetEnvironmentRecord> 調査対象環境区分マスタ;              // 58
    MasterList<MasterCodeRecord> 鳥類繁殖行動マスタ;                         // 59
    MasterList<MasterCodeRecord> プランクトン採集方法マスタ;                 // 60
    MasterList<MasterCodeRecord> プランクトン分類マスタ;                     // 61
    MasterList<MasterCodeRecord> 水色マスタ;                                 // 62
    MasterList<MasterCodeRecord> 調査箇所区分マスタ;                         // 63
    MasterList<MasterCodeRecord> 確認位置区分マスタ;                         // 64
    MasterList<MasterCodeRecord> 底質の性状マスタ;                           // 65
    MasterList<MasterCodeRecord> 底生環境区分マスタ_ダム湖;                  // 66
    MasterList<MasterCodeRecord> 底生採集方法マスタ;                         // 67
    MasterList<CrossingStructureRecord> 河川横断工作物分類マスタ;            // 68
    MasterList<MasterCodeRecord> 水際部マスタ;                               // 69
    MasterList<MasterCodeRecord> 水際の勾配マスタ;                           // 70
    MasterList<MasterCodeRecord> 水際部の状況区分_基質マスタ;                // 71
    MasterList<MasterCodeRecord> 水際部の状況区分_植生マスタ;                // 72
    MasterList<MasterCodeRecord> ダム湖環境エリア区分マスタ;                 // 73
    MasterList<MasterCodeRecord> 計数方法マスタ;                             // 74
    MasterList<MasterCodeRecord> 採取層マスタ;                               // 75
    MasterList<MasterCodeRecord> 両爬哺トラップ種類マスタ;                   // 76
    MasterList<MasterCodeRecord> ダム湖面位置マスタ;                         // 77
};

extern MasterCacheListsType MasterCacheLists;

// The names other parts of the program use for some of these lists.
inline MasterList<SurveyItemRecord>& SurveyItemCache() { return MasterCacheLists.調査項目マスタ; }
inline MasterList<CollectionMethodRecord>& CollectionMethodCache() { return MasterCacheLists.採集方法マスタ; }

// One load of the start-up sequence.
struct MasterLoadInfo {
    int number = 0;      // 1-77
    QString table;       // the table it reads
    QString sql;         // the statement it opens
    bool required = false;  // R (loads 1-42); T otherwise
};
// The 77 loads in their order.
const std::vector<MasterLoadInfo>& MasterLoads();
// Runs one load by number; false after a failure it already reported.
bool RunMasterLoad(int number);
// The rows the list of a load holds now (0 while it is not loaded).
int MasterCacheRows(int number);

// All 77 loads: R loads stop at the first failure, T loads are each tried;
// every failure shows "処理を中断します！！". True when every load succeeded.
bool LoadMasters();
// Empties every list (element 0 only is gone too: the lists are empty).
void ClearMasterCache();

// The two loads entry forms repeat when they open.
bool LoadDrawingMaster();    // 作図マスタ (load 38)
bool LoadLeveeSideMaster();  // 堤外地_堤内地の状況マスタ (load 45)

// "処理を中断します！！" through the error box; returns false.
bool ShowAbortMessage();

// The short name (分野名S) of a survey item, "" when the pair is not listed.
QString SurveyItemShortName(int 分野コード, int 種別コード);

// The season name (季節) of the first season-master entry with that code; ""
// when there is none.
QString GetKisetuName(int32_t seasonCode);

}  // namespace fendle
