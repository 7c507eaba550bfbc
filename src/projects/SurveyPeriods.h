#pragma once
// Survey period lists of a project, one row per survey round:
// Gyo_Tei_Ryo_JikiItiran (fish, benthic animals, amphibians/reptiles/mammals,
// plankton) and Cho_Kon_JikiItiran (birds, terrestrial insects), one form
// chosen by the group.

#include "foundation/FormStack.h"

#include <QString>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;
class UnlistedCells;

// The period table of a group; empty for a group without one.
QString PeriodTableName(int groupCode);
// The form name of a group's period list ("Cho_Kon_JikiItiran" for 4 and 6).
QString PeriodFormName(int groupCode);

class JikiItiran : public FormStackWindow {
    Q_OBJECT
public:
    explicit JikiItiran(int groupCode, QWidget* parent = nullptr);

    SpreadGrid* SS_List = nullptr;
    QComboBox* Cmb_Kisetu = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Txt_Jiki = nullptr;
    QLineEdit* Txt_Konkyo = nullptr;
    QLabel* Label_Kisetu = nullptr;
    QLabel* Label_Text1 = nullptr;
    QLabel* Label_Jiki = nullptr;
    QLabel* Label_Header = nullptr;
    QPushButton* Cmd_UpDown[2] = {};
    QPushButton* Command1[3] = {};  // 0 保存, 1 終了, 2 行削除

    bool IsChoKon() const { return choKon_; }
    const QString& Table() const { return table_; }
    bool Changed() const { return changed_; }
    bool Moved() const { return moved_; }
    bool Renumber() const { return renumber_; }

    bool SaveClicked();
    void DeleteClicked();
    void MoveClicked(int index);

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void loadList(int selectRow);
    void showRow(int row);
    void updateSaveButton();
    void applySeasonRule();
    bool isOtherSeason(const QString& season) const;
    bool validate(int activeRow);
    bool save(int activeRow);
    int seasonCodeOf(const QString& text) const;  // -1 none
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);

    int group_ = 0;
    bool choKon_ = false;
    QString table_;
    bool changed_ = false;
    bool moved_ = false;
    bool renumber_ = false;
    // the stored seasons the list does not offer, by the row's stored 調査回
    UnlistedCells* unlistedSeasons_ = nullptr;
    bool loading_ = false;
    bool filling_ = false;
};

}  // namespace fendle
