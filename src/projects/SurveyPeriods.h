#pragma once
// Survey period lists of a project, one row per survey round:
// Gyo_Tei_Ryo_JikiItiran (fish, benthic animals, amphibians/reptiles/mammals,
// plankton) and Cho_Kon_JikiItiran (birds, terrestrial insects), one form
// chosen by the group; and the seasons of a period list, which the lake and
// plant period lists (PeriodListForm) share.

#include "foundation/FormStack.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fendle {

class SpreadGrid;
class UnlistedCells;
class UnlistedCodes;
class Value;

// The period table of a group; empty for a group without one.
QString PeriodTableName(int groupCode);
// The form name of a group's period list ("Cho_Kon_JikiItiran" for 4 and 6).
QString PeriodFormName(int groupCode);

// The seasons of a period list: the list's season cells (column 1, the
// row's stored 調査回 in its item data) and the season combo of the row whose
// details the fields show. A stored season the combo does not offer shows an
// empty cell and no choice; it is kept for the cell (UnlistedCells, by the
// stored 調査回) and, while its row is shown, for the combo (UnlistedCodes), so
// that a save writes it back as stored. The combo keeps it until an entry is
// chosen or Delete is pressed in the combo; while it does, the season counts
// as given (the その他 rule leaves the text beside it, the required check
// passes). The combo's season is the shown row's: a save writes it over
// whatever that row's cell holds.
class PeriodSeasons : public QObject {
public:
    // loading tells when the owner fills its fields itself; rule (the その他
    // rule) runs when Delete drops a kept season, then edited.
    PeriodSeasons(QWidget* owner, SpreadGrid* list, QComboBox* combo, std::function<bool()> loading, std::function<void()> rule,
                  std::function<void()> edited);

    // Before the list is filled.
    void Clear();
    // Fills a list row's season cell from its stored 季節コード.
    void SetStored(int row, const Value& season);
    // Shows a list row's season in the combo.
    void Show(int row);
    // The combo keeps a stored season it does not offer.
    bool Keeps() const;
    // The combo's season: the chosen code, else the kept one, else -1.
    int32_t Code() const;
    // A list row's season: its cell's code, else the kept one, else -1.
    int32_t RowCode(int row) const;

private:
    SpreadGrid* list_;
    QComboBox* combo_;
    UnlistedCells* cells_;
    UnlistedCodes* chosen_;
};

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
    void onLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);

    int group_ = 0;
    bool choKon_ = false;
    QString table_;
    bool changed_ = false;
    bool moved_ = false;
    bool renumber_ = false;
    PeriodSeasons* seasons_ = nullptr;
    bool loading_ = false;
    bool filling_ = false;
};

}  // namespace fendle
