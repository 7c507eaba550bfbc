#pragma once
// The confirmation list sheets of a project, one class with a column
// descriptor per sheet: Sonota_SKakuninHyo (organisms of other survey
// groups, T_その他の生物確認状況), CyosaTikugai (species confirmed outside
// the districts, T_調査地区外確認状況) and Cho_G_Idou (birds confirmed while
// moving, T_鳥類移動). Every row is one confirmation; all rows are edited in
// the grid and saved together, each stored row matched by its 入力順1.

#include "foundation/FormStack.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;

namespace fendle {

class SpreadGrid;
class UnlistedCells;

// How a column is shown and stored.
enum class KakuninKind {
    GroupCombo,   // 分野マスタ short names, the open project's group left out
    Text,         // text, Null when empty
    NameText,     // text, a Null stops the load
    Double,       // number, Null when empty; Null shown empty
    LongZero,     // whole number, 0 when empty; Null shown as 0
    LongStrict,   // whole number, 0 when empty; a Null stops the load
    RiverCombo,   // the project's rivers, Null when none
    BankCombo,    // 左右岸マスタ, -1 when none
    FishLifeCombo,// 魚類生活型マスタ, Null when none
    SeasonCombo,  // first seven 季節マスタ entries, -1 when none, stored 0 shows the first
    Date,         // Null when empty, shown yyyy/mm/dd
    StaffCombo,   // staff names; the cell text, Null when empty
    Check,        // Integer; a Null stops the load
    Order,        // hidden 入力順1-3, 0 for Null
    SpeciesCode,  // hidden, 0 for Null, Null for 0
    CatalogCode,  // hidden, -1 for Null, Null for -1
    // The bird movement sheet:
    RiverZero,    // the project's rivers, 0 when none
    DistanceText, // river edition a number cell, dam edition a place text; Null when empty
    RoundCombo,   // the project's bird rounds (distinct 調査回 and season), 0 when none
    RoundSeason,  // the chosen round's season shown; stores its 季節コード, -1 when none
    DateText,     // a date stored as text yyyy/mm/dd, Null when empty
    CheckBool,    // Yes/No
    GisKey,       // hidden map link key, drawn once when a row is added (dam edition)
};

struct KakuninColumn {
    QString field;
    KakuninKind kind;
    QString header;
    double width = 10;
};

// The sheet descriptors: table, caption rule, columns and the columns the
// rules name.
struct KakuninSheetSpec {
    QString formName;
    QString table;
    std::vector<KakuninColumn> cols;  // grid column c = cols[c - 1]
    int speciesCol = 0;
    int staffCol = 0;
    int affiliationCol = 0;
    int bankCol = 0;
    int riverCol = 0;
    int firstHidden = 0;
    bool other = false;  // Sonota_SKakuninHyo
    bool birdMovement = false;  // Cho_G_Idou: rounds, counts required, no move buttons

    static KakuninSheetSpec Sonota();
    static KakuninSheetSpec Cyosa();
    static KakuninSheetSpec BirdMovement();
};

class KakuninSheet : public FormStackWindow {
    Q_OBJECT
public:
    explicit KakuninSheet(const KakuninSheetSpec& spec, QWidget* parent = nullptr);

    SpreadGrid* vaSpread1 = nullptr;
    QLabel* Label2[3] = {};  // project code, 業務名, 調査年度 & "年"
    QPushButton* Command1[3] = {};  // 0 保存, 1 終了, 2 行削除
    QPushButton* Command2[2] = {};  // 0 上へ移動, 1 下へ移動

    const KakuninSheetSpec& Spec() const { return spec_; }
    int ColOf(const QString& field) const;  // 0 when the sheet has no such column

    bool SaveClicked();
    void DeleteClicked();
    void MoveClicked(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    void showEvent(QShowEvent* e) override;

private:
    struct Staff {
        QString name, affiliation;
    };
    void setUp();
    bool loadRows();
    bool validate();
    bool writeRows();
    void markChanged(int col, int row);
    void onChange(int col, int row);
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void onKeyDown(int& key, int shift);
    void fillAffiliation(int row);
    void updateButtons(int row);
    QStringList comboNames(KakuninKind kind) const;

    KakuninSheetSpec spec_;
    int32_t gyomu_ = 0;
    bool loading_ = false;
    bool firstActivation_ = true;
    std::vector<Staff> staff_;
    std::vector<int> groupCodes_;  // codes of the group list entries
    // the loaded code cells whose stored code the list does not show as
    // itself (a code no entry holds, a season 0), by 入力順1
    UnlistedCells* unlistedCells_ = nullptr;
    struct Round {
        int32_t round = 0;
        int32_t season = -1;
    };
    std::vector<Round> rounds_;  // the bird movement sheet's round list
    void loadRounds();
    void fillSeason(int row);
};

void RegisterKakuninSheets();

}  // namespace fendle
