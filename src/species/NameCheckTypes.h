#pragma once
// Records shared by the species-name check: a settings row, an entry of the
// check list, and the context of one check (project, group, edition, mode).

#include "foundation/UpdateNotices.h"

#include <QString>
#include <array>
#include <cstdint>

namespace fendle {

// Finding classes (エラー種別).
enum ErrClass : int { kErrNone = 0, kErrNotice = 1, kErrWarning = 2, kErrError = 3, kErrError4 = 4 };

// The 調査分類 of literature findings: the foundation's one rule (99, and 1099 for the environment base map).
inline bool IsLiteratureTableNo(int32_t tableNo) { return IsLiteratureCheckClass(tableNo); }

// One selected row of エラーチェック設定.
struct ErrCheckSetting {
    QString タイトル;
    int32_t TableNo = 0;
    QString 結果テーブル;
    QString 設定テーブル;
    QString 種名フィールド;
    QString IDフィールド;
    QString ID名フィールド;
    std::array<QString, 4> キーフィールド;  // 1-3 used
    QString 整列フィールド;
    QString ORDER句;
    bool 結果業務コード = false;        // the data table has 業務コード
    bool 設定業務コード = false;        // the parent table has 業務コード
    bool 結果目録階層コード = false;    // the data table has 目録階層コード
};

// One entry of the check list.
struct ErrCheckRow {
    QString title;
    int32_t key1 = -1;
    int32_t key2 = -1;
    int32_t key3 = -1;
    QString name;
    int32_t id = -1;
    int32_t level = -1;  // 目録階層コード, -1 none
    int32_t code = -1;   // 種コード, -1 none
    int errClass = 0;    // エラー種別
    QString pattern;     // エラー名称
    bool handled = false;
    QString workArea;
    QString key1Label;
    QString key2Label;
    QString key3Label;
    int32_t tableNo = -1;
    int32_t orderNo = -1;
    bool uncoded = false;  // species view: some data row has no 種コード
};

// What a check works on.
struct NameCheckContext {
    int32_t project = 0;   // 業務コード
    int group = 0;         // 分野コード 1-7
    int kind = 0;          // 種別コード (2: environment base map under group 3)
    bool dam = false;      // dam-reservoir edition
    bool literature = false;
};

// The context of the open project: SurveyContext, CurrentGyomu and the edition.
NameCheckContext CurrentNameCheckContext(bool literature);

}  // namespace fendle
