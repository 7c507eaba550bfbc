#pragma once
// The two amphibian, reptile and mammal result forms on the shared result
// frame (ResultForm), one class each for both editions:
//   - Ryo_G_Kekka_T ("両爬哺結果(ﾄﾗｯﾌﾟ法)データ入力"): one unit per trap
//     placement of a trap round; the animals caught, with sex, the five coded
//     measurements, fore-foot sizes and the capture date, stored in
//     T_両爬哺調査結果T under the round's setting and the placement's
//     設置場所ID, each row carrying the placement's map link key;
//   - Ryo_G_Kekka_F ("両爬哺結果(目撃法・ﾌｨｰﾙﾄﾞｻｲﾝ法)データ入力"): one unit per
//     field-sign round; each row gets its own map link key (RHF/DHF) when it
//     is first stored and keeps it, and carries the round's key in
//     GISリンクキー_回.
// Trap and field-sign rows of one district and round share one setting of
// T_両爬哺調査設定. A unit whose setting cannot be found or made is not
// entered: the previous unit stays chosen.

#include "entry/common/ResultForm.h"

#include <QString>
#include "platform/text/Value.h"

#include <cstdint>
#include <vector>

namespace fendle {

// The columns both amphibian result rows carry.
struct AmphibianResultCommon {
    QString 種名;
    bool 写真の有無 = false;
    bool 標本の有無 = false;
    int64_t 入力順[3] = {0, 0, 0};
    QString 備考;
    int64_t 種コード = 0;
    int32_t 目録階層コード = -1;
};

struct KekkaTRecord : AmphibianResultCommon {
    int32_t 両爬哺分類コード = 0;  // 1 両生類, 2 爬虫類, 3 哺乳類; 0 none
    int32_t 性別コード = -1;       // the 性別マスタ code chosen; -1 none
    // 頭胴長, 尾長, 後趾長, 耳長, 体重 as coded by foundation/TrapMeasures.h
    // (Null: the cell was left empty)
    Value 計測[5] = {Value::null(), Value::null(), Value::null(), Value::null(), Value::null()};
    Value 前趾長 = Value::null();  // Null: not measured
    Value 前趾幅 = Value::null();
    Value 捕獲日 = Value::null();  // the stored date (whole), or the day typed; Null none
};

struct KekkaFRecord : AmphibianResultCommon {
    int32_t 個体数 = 0;
    int32_t 両爬哺分類コード = -1;
    int32_t 観察内容確認コード = -1;
    int32_t 観察内容状態コード = -1;
    QString 観察環境;  // the chosen 観察状況 position as text; empty for none
    QString GISリンクキー;  // shown only
};

class Ryo_G_Kekka_T : public ResultRowsForm<KekkaTRecord> {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,
        ColClass = 2,
        ColSex = 3,
        ColHeadBody = 4,  // 頭胴長 … 体重: coded measurements
        ColTail = 5,
        ColHindFoot = 6,
        ColEar = 7,
        ColWeight = 8,
        ColForeLength = 9,
        ColForeWidth = 10,
        ColOrder1 = 11,
        ColOrder2 = 12,
        ColOrder3 = 13,
        ColPhoto = 14,
        ColSpecimen = 15,
        ColRemarks = 16,
        ColCaught = 17,
        ColCode = 18,
        ColLayer = 19,
    };
    static constexpr int kNameBytes = 160;
    static constexpr int kRemarkChars = 50;

    explicit Ryo_G_Kekka_T(QWidget* parent = nullptr);

    QGroupBox* Frame1_1 = nullptr;  // the species grid and its move buttons

    void InitKekkaTForm();
    bool CheckKekkaTRows();
    // The placement open in the form (its 設置場所ID).
    int64_t OpenPlacement() const { return method_; }
    void ColourUnitList() override;

protected:
    void Form_Load() override;
    bool CheckResultGrid() override { return CheckKekkaTRows(); }
    QString UnitMapKey() override;
    bool ClearsChoiceOnDelete(int col, int row) const override;
    KekkaTRecord StoredRow(Recordset& rs) const override;
    void ShowRowOf(int gridRow, const KekkaTRecord& row) override;
    KekkaTRecord GridRow(int gridRow) const override;
    void WriteRowOf(Recordset& rs, const KekkaTRecord& row) override;

private:
    void setUpGrid();
    bool loadUnits();
    void tidyMeasureCell(int col, int row);
};

class Ryo_G_Kekka_F : public ResultRowsForm<KekkaFRecord> {
    Q_OBJECT
public:
    enum Column {
        ColName = 1,
        ColCount = 2,
        ColClass = 3,
        ColMethod = 4,
        ColState = 5,
        ColPlace = 6,
        ColPhoto = 7,
        ColSpecimen = 8,
        ColOrder1 = 9,
        ColOrder2 = 10,
        ColOrder3 = 11,
        ColRemarks = 12,
        ColKey = 13,
        ColCode = 14,
        ColLayer = 15,
    };
    static constexpr int kNameBytes = 160;
    static constexpr int kRemarkBytes = 100;

    explicit Ryo_G_Kekka_F(QWidget* parent = nullptr);

    QGroupBox* Frame1_1 = nullptr;

    void InitKekkaFForm();
    bool CheckKekkaFRows();
    // The method and state lists of a row's class (1-3; others: none), the
    // method's choice cleared.
    void SetKakuninLists(int row);
    void ColourUnitList() override;

    // The entries of a class (1 両生類, 2 爬虫類, 3 哺乳類): positions in
    // the master lists of 観察内容確認マスタ / 観察内容状態マスタ.
    static std::vector<int> MethodsOfClass(int cls);
    static std::vector<int> StatesOfClass(int cls);

protected:
    void Form_Load() override;
    bool CheckResultGrid() override { return CheckKekkaFRows(); }
    QString UnitMapKey() override;
    void WriteNewRowKeys(Recordset& rs) override;
    bool ClearsChoiceOnDelete(int col, int row) const override;
    KekkaFRecord StoredRow(Recordset& rs) const override;
    void ShowRowOf(int gridRow, const KekkaFRecord& row) override;
    KekkaFRecord GridRow(int gridRow) const override;
    void WriteRowOf(Recordset& rs, const KekkaFRecord& row) override;

private:
    void setUpGrid();
    bool loadUnits();
};

}  // namespace fendle
