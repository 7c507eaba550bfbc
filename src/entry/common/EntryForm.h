#pragma once
// The frame of every data form of the survey groups (fish: the district,
// round, spot, method and result forms, the period list, the specimen
// register, the gear list, the river profile and the pre-survey sheets; the
// benthic, plankton, plant, bird, amphibian and insect forms alike):
//   - the command buttons Command1(0) 保存, (1) 終了, (2) 削除 or 行削除 …,
//     each clicking Command1_Click(index);
//   - unsaved changes are the enabled state of 保存: closing with it enabled
//     asks ConfirmDiscardChanges and No keeps the form open; but for a unit
//     offered as shown (OfferSaveAsShown): 保存 is on, since the unit can be
//     stored as it stands, while the form counts as unchanged until a change
//     (MarkUnsaved) or until 保存 goes off;
//   - closing refreshes the menu marks of the open group menu (unless the
//     form says otherwise) and releases the form's lists;
//   - Enter without Shift moves to the next field; Delete on the form's
//     listed combos clears their choice;
//   - the save question on leaving a unit (AskSaveBeforeLeaving);
//   - the loading flag that keeps filled controls from marking the form.

#include "entry/common/FormHeader.h"
#include "foundation/FormStack.h"

#include <QApplication>
#include <QList>
#include <QStringList>
#include <functional>

class QBoxLayout;
class QKeyEvent;
class QPushButton;

namespace fendle {

class SpreadGrid;

// The hourglass pointer for the length of a button's work.
struct Hourglass {
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

class EntryForm : public FormStackWindow {
    Q_OBJECT
public:
    // A click of Command1(index).
    virtual void Command1_Click(int index);

    // The outcome of the save question on leaving a unit.
    enum class LeaveResult {
        Unchanged,  // nothing to save: go on
        Saved,      // Yes, and the save went through: go on
        Dropped,    // No: the edits are dropped, go on
        Stay,       // Cancel, or Yes and the save failed: stay on the unit
    };

protected:
    EntryForm(const QString& formName, const QString& caption, QWidget* parent = nullptr);

    // The index of 終了 among the command buttons: Command1(1) of every form.
    static constexpr int kExitButton = 1;

    // Adds Command1(0) … Command1(n-1) with these captions to row; the first
    // is the save button of the unsaved-changes state. They stand in index
    // order but for 終了 (kExitButton), which ends the row as in every other
    // window.
    template <size_t N>
    void AddCommandButtons(QBoxLayout* row, QPushButton* (&buttons)[N], const QStringList& captions)
    {
        addCommandButtons(row, buttons, static_cast<int>(N), captions);
    }
    void SetSaveButton(QPushButton* button);
    // The form's two title pictures as its header, at the top of its layout
    // (built before the call); called again, the same two labels take the
    // new names and pictures.
    void ShowTitlePictures(const TitlePictures& pictures = DataFormTitles());
    bool HasUnsavedChanges() const;
    // 保存 on for a change: the form has unsaved changes (leaving the unit and
    // closing ask about them).
    void MarkUnsaved();
    // 保存 on for a unit shown as it would be stored and not stored yet: the
    // surveyor can store it as it stands, yet nothing is changed, so leaving
    // it, 追加 and closing ask nothing and store nothing. A change
    // (MarkUnsaved) makes it unsaved; 保存 turned off ends the offer.
    void OfferSaveAsShown();
    // Whether 保存 is on only for a unit offered as shown.
    bool OffersSaveAsShown() const;

    // Whether closing refreshes the menu marks (the lists and registers that
    // do not gate a step say no).
    void SetRefreshMenuOnClose(bool on) { refreshMenu_ = on; }
    // Whether Enter moves to the next field (forms without Enter navigation say no).
    void SetEnterNavigation(bool on) { enterMoves_ = on; }
    // The combos whose choice the Delete key clears; the cleared choice runs
    // the combo's activated handlers (with index -1), as a choice does. The
    // key is taken from the combo before the combo handles it: under X11 the
    // main Delete key carries the text "\x7f", which a combo would use up as
    // a keyboard search.
    void SetClearOnDelete(const QList<QWidget*>& combos);
    // The list cells of grid whose choice the Delete key clears (those clears
    // names); a cleared cell is a change of the cell (the grid's Change).
    void SetClearOnDeleteCells(SpreadGrid* grid, std::function<bool(int col, int row)> clears);

    // When 保存 is enabled, asks AskSaveChanges: Yes runs save (the check,
    // collect and save steps, under the hourglass), No drops the edits,
    // Cancel stays. After Saved the caller recolours its unit list.
    LeaveResult AskSaveBeforeLeaving(const std::function<bool()>& save);
    // The usual handling of that question in a unit grid's LeaveCell: on
    // Stay the move is cancelled and false comes back; after Saved,
    // recolour (may be empty) runs and 保存 is disabled.
    bool LeaveUnit(const std::function<bool()>& save, const std::function<void()>& recolour, bool& cancel);

    void Form_QueryUnload(bool& cancel) override;
    void Form_Unload() override;
    // The form's lists and records, released when it closes.
    virtual void ReleaseLists() {}
    void keyPressEvent(QKeyEvent* e) override;

    bool loading_ = false;

private:
    // The Delete key e on the focused control: a listed combo with a choice
    // loses it; true when it did.
    bool clearChoiceOnDelete(QKeyEvent* e);
    void addCommandButtons(QBoxLayout* row, QPushButton** buttons, int count, const QStringList& captions);

    QPushButton* save_ = nullptr;
    QObject* saveWatch_ = nullptr;  // ends the offer when 保存 is turned off
    bool offeredAsShown_ = false;  // 保存 on for the unit as shown, not for a change
    std::array<QLabel*, 2> titles_ = {};
    bool refreshMenu_ = true;
    bool enterMoves_ = true;
    QList<QWidget*> clearOnDelete_;
    QObject* deleteKeyFilter_ = nullptr;
};

}  // namespace fendle
