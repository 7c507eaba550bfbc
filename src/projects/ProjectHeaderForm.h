#pragma once
// The header form of one survey project ("業務設定入力"), both editions in one
// class: the shared fields (names, years, contacts, system use) with their
// byte limits and checks, and an edition part for the place: region, office,
// water system and river (river edition, with the search of water systems of
// other regions) or location, jurisdiction and dam (dam edition). The
// opener sets mAddUpFlag (-1 new, 0 edit) and CurrentGyomu, then shows it.

#include "foundation/GeoLists.h"
#include "projects/ProjectRecord.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace fendle {

class NumberEdit;

class GyomuInput : public QDialog {
    Q_OBJECT
public:
    explicit GyomuInput(const ProjectEdition& edition, QWidget* owner = nullptr);
    const ProjectEdition& Edition() const { return edition_; }

    int16_t mAddUpFlag = -1;

    // Operations of the form (run by its events; public for the opener and tests).
    void LoadHeaderForm();
    bool CheckHeaderInput();
    bool BuildCurrentGyomu();
    bool HasUpdateStamps();
    void FindRiverByName();
    void ApplyWaterSystemSearch();
    void Save();
    // Dam edition.
    void FillDamChoiceLists();
    bool LoadSyozaiList();
    bool LoadKankatuList();
    void FillDamCombo();
    void ShowDamRiverFields();
    static QString GetRiverCodeDetail(int32_t waterSystem, int32_t riverIndex);
    static int32_t GetRiverIndexByCodeDetail(int32_t waterSystem, const QString& codeDetail);

    // Click handlers of the lists (the form runs them itself where choosing
    // an entry from code counts as a click).
    void Cmb_Tiken_Click();
    void List_Jimusyo_Click();
    void Cmb_Suikei_Click();
    void List_Kasen_Click();
    void Cmb_SysSyubetsu_Click();
    void Command3_Click();
    void Cmb_Syozai_Click();
    void Cmb_Kankatu_Click();
    void Cmb_Dam_Click();

    // Shared controls.
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QComboBox* Cmb_Tiken = nullptr;
    QComboBox* List_Jimusyo = nullptr;
    QLineEdit* Txt_GName = nullptr;
    std::array<NumberEdit*, 2> ImNum_Nendo{};
    QLineEdit* Txt_Gyosya = nullptr;
    QLineEdit* Txt_Tantou = nullptr;
    QLineEdit* Txt_Syozoku = nullptr;
    QLineEdit* Txt_Renraku = nullptr;
    QLineEdit* Txt_Tel = nullptr;
    QLineEdit* Txt_FAX = nullptr;
    QLineEdit* Txt_Mail = nullptr;
    QComboBox* Cmb_SysSyubetsu = nullptr;
    QLineEdit* TxT_SysGaiyou = nullptr;
    QLabel* Lbl_CyosaNum = nullptr;
    QLineEdit* Txt_SysCode = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* warnningLabel1 = nullptr;
    QLabel* warnningLabel2 = nullptr;
    QLabel* Lbl_KCode = nullptr;
    std::array<QPushButton*, 2> Command1{};  // 0 終了, 1 保存

    // River edition.
    QComboBox* Cmb_Suikei = nullptr;
    QPushButton* Command3 = nullptr;  // その他
    QListWidget* List_Kasen = nullptr;
    QListWidget* List_KCode = nullptr;
    QLineEdit* Txt_KName = nullptr;
    QPushButton* Command2 = nullptr;  // 検索

    // Dam edition.
    QComboBox* Cmb_Syozai = nullptr;
    QComboBox* Cmb_Kankatu = nullptr;
    QComboBox* Cmb_Dam = nullptr;
    QStringList DamCodes;  // parallel to Cmb_Dam
    QLineEdit* Txt_Damko = nullptr;
    QLineEdit* Txt_Suikei = nullptr;
    QLineEdit* Txt_Kasen = nullptr;
    QLabel* Lbl_SCode = nullptr;

    // The search dialog is opened through this; tests and the program use
    // the default, which runs Gyomu_S_Kensaku modally.
    static void RunWaterSystemSearch(QWidget* owner, int32_t region);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    void buildForm();
    void setSaveDirty(bool on = true);
    void refillOffices(int32_t region);
    void updateRiverSearch();
    void setCaptionsEnabled(bool offices, bool rivers);
    void lockChoices();
    void chooseStoredPlace(QComboBox* combo, int32_t code, const QString& name);
    void chooseStoredDam(const GyomuInfo& g);
    int itemCode() const;

    const ProjectEdition& edition_;
    bool loaded_ = false;
    int lastTiken_ = -1;
    int lastJimusyo_ = -1;
    int lastSuikei_ = -1;
    int lastKasen_ = -1;
    int lastSys_ = -1;
    int32_t regionCode_ = 0;
    int32_t suikeiCode_ = 0;
    bool fillingSuikei_ = false;  // the form fills the water systems after a search
    bool puttingBack_ = false;    // the load puts back the project's own region and office
    bool loading_ = false;
    std::vector<WaterSystemRow> wsTable_;
    std::vector<RiverRow> riverRows_;
    std::vector<DamRow> damList_;
    QLabel* capOffice_ = nullptr;
    QLabel* capSuikei_ = nullptr;
    QLabel* capKasen_ = nullptr;
    QLabel* capKCode_ = nullptr;
};

}  // namespace fendle
