#pragma once
// The previous surveys of a project: the catalogue list Bun_Catalog (river
// edition, T_前回調査 / T_前回調査データ) and Bun_Catalog_Dam (dam edition,
// T_前回調査_ダム湖 / T_前回調査データ_ダム湖), one class by edition, and the
// row input Bun_Input / Bun_Input_Dam, a modal dialog, one class by edition.
// The list opens the row input, the species records (Bun_BData) and the
// species-name check in literature mode; its row delete removes the
// catalogue row with its species rows, its literature update marks and the
// bird colony rows of its start year (only when no other catalogue row of
// the project starts that year) in one transaction.

#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace fendle {

class NumberEdit;
class SpreadGrid;

// One catalogue row in memory.
struct ZenCatalogRecord {
    int32_t カタログコード = -1;
    int32_t 河川コード = 0;
    int16_t 調査開始年度 = 0;
    int16_t 調査終了年度 = 0;
    QString 業務名;
    int16_t 分野コード = 0;
    int16_t 種別コード = 0;
    int32_t 業務コード = 0;
    int32_t 地整コード = 0;
    int16_t 所在地コード = 0;
    QString 所在地名;
    int16_t 管轄コード = 0;
    QString 管轄名;
    QString ダム名;
    QString ダムコード;
    QString ダム湖名;
    int16_t 水系コード = 0;
    QString 水系名;
    QString 河川名;
};

// The catalogue table and species table of an edition.
QString PreviousCatalogTable(bool dam);
QString PreviousSpeciesTable(bool dam);

class Bun_Catalog : public FormStackWindow {
    Q_OBJECT
public:
    explicit Bun_Catalog(bool dam, QWidget* parent = nullptr);
    bool IsDam() const { return dam_; }

    // Read by the forms this list opens.
    int32_t gBCFrmKatalogCode = -1;
    int16_t gBCFrmBunyaCode = 0;
    int16_t gBCFrmSysSyubetuCode = 0;
    QString gBCFrmZenGyoumuName;

    // Grid columns of the edition.
    int ColCode() const { return 1; }
    int ColSystemName() const { return dam_ ? 4 : 2; }
    int ColRiverName() const { return dam_ ? 6 : 4; }
    int ColRiverCode() const { return dam_ ? 7 : 5; }
    int ColStart() const { return dam_ ? 8 : 6; }
    int ColEnd() const { return dam_ ? 9 : 7; }
    int ColName() const { return dam_ ? 10 : 8; }

    void InitZenCatalog();
    bool LoadZenCatalog();
    void DispZenCatalog();
    void SetZenCatalogButtons();
    void DeleteZenCatalogRow();
    // 新規 (0) / 編集 (1): the row input, then the list again.
    void Command3_Click(int index);
    // 前回調査データ入力 (0) / 種名チェック (1).
    void Command2_Click(int index);

    // How the row input is shown; tests replace it to drive the dialog.
    static void RunRowInput(Bun_Catalog* list);

    QLabel* Label1[5] = {};  // 業務コード, 業務名, 分野コード, 分野名, 調査年度
    SpreadGrid* SS1 = nullptr;
    QPushButton* Command3[2] = {};  // 新規, 編集
    QPushButton* Command2[2] = {};  // 前回調査データ入力, 種名チェック
    QPushButton* Command1[3] = {};  // [1] 終了, [2] 行削除
    QMenu* mnuEdit = nullptr;       // river edition only

protected:
    void Form_Load() override;
    void Form_Unload() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    bool deleteCatalogueRow(int32_t code, int16_t startYear);

    bool dam_;
    std::vector<ZenCatalogRecord> records_;
};

class Bun_Input : public QDialog {
    Q_OBJECT
public:
    Bun_Input(Bun_Catalog* list, QWidget* owner = nullptr);
    bool IsDam() const { return dam_; }
    const ZenCatalogRecord& Record() const { return rec_; }

    void InitZenInput();
    bool LoadZenInput();
    void DispZenInput();
    bool CheckZenInput();
    bool ReadZenInput();
    bool SaveZenInput();
    void Save();  // 保存: check, read, save
    void SearchKasenName();

    void Cmb_Tiken_Click();
    void List_Suikei_Click();
    void List_Kasen_Click();
    void FillDamCombo();
    void SelectDamData();

    QLabel* Label12 = nullptr;  // カタログコード or "新規" (dam: Label2)
    QLabel* Label3 = nullptr;   // 業務コード
    QLabel* Label13 = nullptr;  // survey item
    QComboBox* Cmb_Tiken = nullptr;
    QPushButton* Command1[2] = {};  // 0 終了, 1 保存
    NumberEdit* ImNum_Nendo[2] = {};
    // River edition.
    QListWidget* List_Suikei = nullptr;
    QListWidget* List_Kasen = nullptr;
    QListWidget* List_KCode = nullptr;
    QLabel* Lbl_KCode = nullptr;
    QLineEdit* Txt_KName = nullptr;
    QPushButton* Command2 = nullptr;  // 検索
    QLineEdit* Txt_ZenGName = nullptr;
    // Dam edition.
    QComboBox* Cmb_Syozai = nullptr;
    QComboBox* Cmb_Kankatu = nullptr;
    QComboBox* Cmb_Dam = nullptr;
    QStringList DamCodes;  // parallel to Cmb_Dam
    QLineEdit* Txt_Damko = nullptr;
    QLineEdit* Txt_Suikei = nullptr;
    QLabel* Lbl_SCode = nullptr;
    QLineEdit* Txt_Kasen = nullptr;
    QLineEdit* Txt_GName = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void build();
    void dirty();
    QLineEdit* nameBox() const { return dam_ ? Txt_GName : Txt_ZenGName; }

    Bun_Catalog* list_;
    bool dam_;
    bool loaded_ = false;
    bool filling_ = false;
    int lastTiken_ = -1;
    int lastSuikei_ = -1;
    ZenCatalogRecord rec_;
    std::vector<WaterSystemEntry> systems_;
    std::vector<RiverRow> rivers_;
    std::vector<DamRow> dams_;
};

}  // namespace fendle
