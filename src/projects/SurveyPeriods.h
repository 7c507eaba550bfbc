#pragma once
// Survey period lists of a project, one row per survey round:
// Gyo_Tei_Ryo_JikiItiran (fish, benthic animals, amphibians/reptiles/mammals,
// plankton) and Cho_Kon_JikiItiran (birds, terrestrial insects), one form
// chosen by the group, on the period list every period window shares
// (projects/PeriodList.h).

#include "foundation/FormStack.h"
#include "projects/PeriodList.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;

// The period table of a group; empty for a group without one.
QString PeriodTableName(int groupCode);
// The form name of a group's period list ("Cho_Kon_JikiItiran" for 4 and 6).
QString PeriodFormName(int groupCode);
// The period list of a group's planning sheet: its table; birds and insects
// take "他" for その他 too and compare 選定根拠 and 時期 for duplicates; the
// group's rounds and every row keyed by them, which a renumbering moves with
// their period (a period with rounds is not deleted).
PeriodTableSpec ProjectPeriodSpec(int groupCode);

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
    const QString& Table() const { return list_->Spec().table; }
    bool Changed() const { return list_->Edited(); }
    bool Moved() const { return list_->Moved(); }
    bool Renumber() const { return list_->Renumber(); }

    bool SaveClicked() { return list_->SaveClicked(); }
    void DeleteClicked() { list_->DeleteClicked(); }
    void MoveClicked(int index) { list_->MoveClicked(index); }

protected:
    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int group_ = 0;
    bool choKon_ = false;
    PeriodList* list_ = nullptr;
};

}  // namespace fendle
