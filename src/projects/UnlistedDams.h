#pragma once
// The unlisted dams of the dam-reservoir edition (ダムマスタ_未掲載, window
// Add_Dam): the official and unlisted dams of one location and jurisdiction,
// new dams numbered "M" + location + jurisdiction letter + two-digit serial.
// Serials come from the counter table, above every serial stored for the
// prefix (hidden dams included), and are never given twice.

#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

namespace fendle {

class SpreadGrid;

class Add_Dam : public FormStackWindow {
    Q_OBJECT
public:
    explicit Add_Dam(QWidget* parent = nullptr);

    QComboBox* Cmb_Syozai = nullptr;
    QComboBox* Cmb_Kankatu = nullptr;
    SpreadGrid* SS_Dam = nullptr;
    QComboBox* Cmb_Tiken = nullptr;
    QComboBox* Cmb_Suikei = nullptr;
    QListWidget* List_Kasen = nullptr;
    QLabel* Lbl_KCode = nullptr;
    QLineEdit* Txt_Meisyo = nullptr;
    QLineEdit* Txt_EMeisyo = nullptr;
    QLineEdit* Txt_DKName = nullptr;
    QLineEdit* Txt_DCode = nullptr;  // hidden: the code of the row shown
    QLabel* Lbl_DCodeA = nullptr;    // hidden: "M" for an unlisted dam
    QPushButton* Cmd_Add = nullptr;
    QPushButton* Cmd_Edit = nullptr;
    QPushButton* Cmd_Delete = nullptr;
    QPushButton* Command1 = nullptr;

    // The jurisdiction letter of a code 1-3 ("A", "B", "C"); empty outside.
    static QString JurisdictionLetter(int code);

    void ChooseListKey();  // location or jurisdiction chosen
    void ShowRow(int row);
    void ChooseRegion(int index);
    void ChooseWaterSystem(int index);
    void ChooseRiver(int row);
    void AddDam();
    void EditDam();
    void DeleteDam();
    void EmptyEntryArea();

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool checkEntry();
    bool rowEditable(int row) const;
    void fillGrid();
    void selectRowWithCode(const QString& code);
    QString shownCode() const;

    std::vector<DamRow> dams_;
    std::vector<WaterSystemRow> systems_;
    std::vector<RiverRow> rivers_;
    QStringList riverCodes_;
    bool filling_ = false;
};

void RegisterMikeisaiDamWindows();

}  // namespace fendle
