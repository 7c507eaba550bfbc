#pragma once
// The stored bird survey district (T_鳥類調査地区): the record the district
// form edits, its load and save, and the delete of a district with what hangs
// under it. River edition: a survey spot with its census method and 21
// environment marks; dam edition: a district in one of three areas with 18
// marks. Project codes and district numbers are 32-bit throughout.

#include <QString>
#include <array>
#include <cstdint>

namespace fendle {

constexpr int kBirdRiverMarks = 21;  // 調査箇所101 … 調査箇所121
constexpr int kBirdDamMarks = 18;    // 調査環境1 … 調査環境18

struct BirdDistrictRecord {
    int32_t 区分 = -1;  // dam area 1-3; -1 none (always in the river edition)
    int32_t 河川コード = 0;
    int32_t 河川環境縦断区分 = 0;
    QString 地区番号;
    QString 地区名;
    int 総合調査地区 = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    int32_t 左右岸コード = -1;
    QString 位置その他;
    QString 横断方向位置;
    // 集団繁殖地, 集団ねぐら, 集団越冬地, 集団中継地, 集団採餌場, その他
    std::array<int, 6> 利用形態{};
    QString 利用形態その他;
    QString 主な種類;
    std::array<QString, kBirdRiverMarks> 調査箇所;  // index 0 is class 1
    std::array<QString, kBirdDamMarks> 調査環境;
    int32_t 方法コード = -1;
    QString 備考;
    QString 前回対応;
    QString 全体対応;
    QString 選定根拠;
    QString 特徴;
    QString 干潟の広さ;
    QString 区間名;  // river edition: the section's name, looked up again at load
};

// The column names of the usage flags in BirdDistrictRecord::利用形態 order.
const std::array<QString, 6>& BirdUsageColumns();
// "調査箇所101" … "調査箇所121" (class 1-based).
QString BirdRiverMarkColumn(int classNo);
// "調査環境1" … "調査環境18".
QString BirdDamMarkColumn(int classNo);
// An environment mark as stored: empty, "+" or a whole number (full-width
// digits and "＋" taken as their half-width forms); anything else is dropped
// to empty.
QString CleanBirdMark(const QString& text);

// Reads the district's row; false when there is none (or it cannot be read,
// which is shown). The dam edition keeps the stored 河川環境縦断区分; the
// river edition looks the section's name up in T_区間設定.
bool LoadBirdDistrict(int32_t project, int32_t district, bool dam, BirdDistrictRecord& record);

// Writes the district's row in one transaction (key columns only when the
// row is added), then stamps the table. Any failure is shown, rolled back and
// gives false; nothing is stamped then.
bool SaveBirdDistrict(int32_t project, int32_t district, const BirdDistrictRecord& record);

// Deletes a district in one transaction: its rounds, spots, survey settings
// with their result rows (also when there are no rounds or spots left), and
// the staff of its own round and spot sheets (other sheets' staff that keep
// a number in 調査地区, such as interview records, stay). All or nothing.
bool DeleteBirdDistrict(int32_t project, int32_t district);

}  // namespace fendle
