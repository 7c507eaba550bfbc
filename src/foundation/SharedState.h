#pragma once
// The main program's process-wide working state: the open project, the
// current survey unit, the group words and the pictures forms borrow from
// the main window. Used from the one GUI thread only.

#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>

namespace fendle {

// Group codes (分野コード).
enum BunyaCode : int16_t {
    kBunyaFish = 1,
    kBunyaBenthos = 2,
    kBunyaPlant = 3,
    kBunyaBird = 4,
    kBunyaRyohaho = 5,
    kBunyaInsect = 6,
    kBunyaPlankton = 7,
};
// 種別コード 2 under group 3: the environment base map.
inline constexpr int16_t kSyubetuKihonzu = 2;

// The group words by group code; element 0 is empty.
const std::array<QString, 8>& BunyaNames();
QString BunyaName(int code);  // empty outside 1-7

// The open survey project.
struct GyomuInfo {
    int32_t 業務コード = 0;
    QString 業務名;
    int16_t 地整コード = 0;
    QString 地整名;
    int16_t 事務所コード = 0;
    QString 事務所名;
    int16_t 水系コード = 0;
    QString 水系名;
    int32_t 河川コード = 0;
    QString 河川名;
    int16_t 調査年度 = 0;
    int16_t 調査開始年度 = 0;
    int16_t 調査終了年度 = 0;
    int16_t 分野コード = 0;  // 10 × group + sub-item while the project dialog opens the project form
    QString 入力業者名;
    QString 入力者所属;
    QString 入力者氏名;
    QString 住所;
    QString 電話番号;
    QString FAX;
    QString メールアドレス;
    int32_t システム使用種別コード = 0;
    int16_t 種別コード = 0;
    QString システム使用目的概要;
    int16_t SearchSuikeiCode = 0;
    QString SearchSuikeiName;
    int32_t SearchTikenCode = 0;
    QString SearchTikenName;
    bool OutsideSuikei = false;
    QString 調査管理番号;
    int16_t 所在地コード = 0;
    QString 所在地名;
    QString 管轄名;
    int16_t 管轄コード = 0;
    QString ダム名;
    QString ダムコード;  // text: "0012" keeps its zeros
    QString ダム湖名;
};

// Menu stages of the group data menu.
enum MenuStage : int16_t {
    kStageInitial = 1,   // 初期データ設定
    kStagePre = 2,       // 事前調査
    kStageField = 3,     // 現地調査
    kStageResults = 4,   // 結果とりまとめ
};

// The current survey unit on the group menus. Its keys are 32-bit, as their
// columns are: setting IDs count over the whole database, and a quadrat
// number may be any number its column holds.
struct SurveyContextRecord {
    int32_t 調査設定ID = 0;
    int16_t 分野コード = 0;
    QString 調査項目名;  // the survey item's short name (分野名S of 調査項目マスタ)
    int32_t 業務コード = 0;
    QString 業務名;
    int32_t 調査地区 = 0;
    int32_t 調査回 = 0;
    int32_t 箇所番号 = 0;  // spot, or the collection number (採集番号) of groups that collect
    int32_t 底生調査区分コード = 0;
    int32_t コドラート番号 = 0;  // quadrat number, or the water-area class (水域環境区分コード) by kind
    int16_t 調査年度 = 0;
    int16_t MenuStage = 0;

    int32_t 採集番号() const { return 箇所番号; }
    int32_t 水域環境区分コード() const { return コドラート番号; }
};

extern GyomuInfo CurrentGyomu;
extern SurveyContextRecord SurveyContext;

// The fourteen pictures of the main window that menus and data forms borrow,
// in this order: two title images, the save, delete and row-delete button
// pictures, the exit button, four step-open and four step-closed images.
class PictureStore {
public:
    enum Index {
        Title = 0,
        Title2 = 1,
        SaveButton = 2,
        DeleteButton = 3,
        RowDeleteButton = 4,
        ExitButton = 5,
        StepOpen0 = 6,
        StepClosed0 = 10,
        Count = 14,
    };
    // The pictures, drawn on first use (needs a GUI application).
    static const PictureStore& instance();
    const QPixmap& picture(int index) const { return pictures_.at(static_cast<size_t>(index)); }
    const QPixmap& stepOpen(int i) const { return picture(StepOpen0 + i); }
    const QPixmap& stepClosed(int i) const { return picture(StepClosed0 + i); }

private:
    PictureStore();
    std::array<QPixmap, Count> pictures_;
};

}  // namespace fendle
