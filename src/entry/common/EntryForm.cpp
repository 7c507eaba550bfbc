/*
 * Keeps a form's unsaved state in its save button: enabled means edits are waiting, unless
 * offeredAsShown_ says the button is only offered for the values as shown. Changing the unit goes
 * through LeaveUnit, which can save, while closing goes through Form_QueryUnload, which only asks
 * whether to discard. Two event filters, owned by the form, support this: one resets
 * offeredAsShown_ when the button is turned off, the other passes the Delete key of listed combos
 * to the form.
 */
#include "entry/common/EntryForm.h"

#include "foundation/DbAccess.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/UpdateNotices.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

namespace fendle {

namespace {

// Hands the Delete key pressed in a combo of its form's list to the form
// before the combo sees it (the combo would take the key's text for its
// keyboard search); the key is used up there. An editable combo keeps the
// key for its text.
class DeleteKeyToForm : public QObject {
public:
    DeleteKeyToForm(QObject* form, std::function<void(QKeyEvent*)> handle) : QObject(form), handle_(std::move(handle)) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Delete) return false;
        auto* combo = qobject_cast<QComboBox*>(o);
        if (!combo || combo->isEditable()) return false;
        // The handler gives no result back, so the key is used up even when the form cleared
        // nothing.
        handle_(static_cast<QKeyEvent*>(e));
        return true;
    }

private:
    std::function<void(QKeyEvent*)> handle_;
};

// Tells when the save button is turned off by its own setEnabled (not when
// a disabled window disables it with the rest).
class SaveTurnedOff : public QObject {
public:
    SaveTurnedOff(QObject* form, std::function<void()> off) : QObject(form), off_(std::move(off)) {}

    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt sets WA_ForceDisabled for a widget's own setEnabled(false), not when a parent
        // disables it. Returning false lets the button still handle the event.
        if (e->type() == QEvent::EnabledChange && static_cast<QWidget*>(o)->testAttribute(Qt::WA_ForceDisabled)) off_();
        return false;
    }

private:
    std::function<void()> off_;
};

}  // namespace

EntryForm::EntryForm(const QString& formName, const QString& caption, QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    // Closing deletes the form, so it must be created with new and not used through old pointers
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void EntryForm::Command1_Click(int index)
{
    if (index == kExitButton) close();
}

// buttons needs room for count entries. The exit button is placed last whatever its index: with
// kExitButton 1 and three buttons the row and the tab key run 0, 2, 1.
void EntryForm::addCommandButtons(QBoxLayout* row, QPushButton** buttons, int count, const QStringList& captions)
{
    const int exit = count > kExitButton ? kExitButton : -1;
    for (int i = 0; i < count; ++i) {
        buttons[i] = new QPushButton(i < captions.size() ? captions[i] : QString(), this);
        buttons[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        if (i != exit) row->addWidget(buttons[i]);
        connect(buttons[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    if (exit >= 0) {
        row->addWidget(buttons[exit]);
        // the tab key follows the row
        const int before = exit == count - 1 ? count - 2 : count - 1;
        if (before >= 0) setTabOrder(buttons[before], buttons[exit]);
    }
    if (count > 0) SetSaveButton(buttons[0]);
}

void EntryForm::SetSaveButton(QPushButton* button)
{
    if (save_ == button) return;
    // The former button must stop reporting, or turning it off would reset the flag of the new
    // one.
    if (save_ && saveWatch_) save_->removeEventFilter(saveWatch_);
    save_ = button;
    offeredAsShown_ = false;
    if (!save_) return;
    if (!saveWatch_) saveWatch_ = new SaveTurnedOff(this, [this] { offeredAsShown_ = false; });
    save_->installEventFilter(saveWatch_);
}

void EntryForm::SetClearOnDelete(const QList<QWidget*>& combos)
{
    if (!deleteKeyFilter_) deleteKeyFilter_ = new DeleteKeyToForm(this, [this](QKeyEvent* e) { clearChoiceOnDelete(e); });
    // A combo dropped from the list must lose the filter, or its Delete key would be swallowed
    // while clearChoiceOnDelete refuses to act on it.
    for (QWidget* w : std::as_const(clearOnDelete_))
        if (w) w->removeEventFilter(deleteKeyFilter_);
    clearOnDelete_ = combos;
    for (QWidget* w : combos)
        if (w) w->installEventFilter(deleteKeyFilter_);
}

void EntryForm::SetClearOnDeleteCells(SpreadGrid* grid, std::function<bool(int col, int row)> clears)
{
    connect(grid, &SpreadGrid::KeyDown, this, [this, grid, clears = std::move(clears)](int& keyCode, int shift) {
        const int col = grid->ActiveCol(), row = grid->ActiveRow();
        if (keyCode != 46 || shift != 0 || col < 1 || row < 1 || !clears(col, row)) return;
        if (!ClearSelectionOnDelete(this, keyCode)) return;
        // Marks the key as used; Change is then raised by hand so that its handlers run for the
        // cleared cell.
        keyCode = 0;
        Q_EMIT grid->Change(col, row);
    });
}

void EntryForm::ShowTitlePictures(const TitlePictures& pictures)
{
    // Labels are made once; later calls change only their names and pictures.
    if (!titles_[0]) {
        titles_ = AddTitlePictures(this, pictures);
        return;
    }
    for (size_t i = 0; i < titles_.size(); ++i) {
        titles_[i]->setObjectName(pictures[i].name);
        titles_[i]->setPixmap(TitlePictureShown(pictures[i].picture));
    }
}

bool EntryForm::HasUnsavedChanges() const { return save_ && save_->isEnabled() && !offeredAsShown_; }

void EntryForm::MarkUnsaved()
{
    offeredAsShown_ = false;
    if (save_) save_->setEnabled(true);
}

void EntryForm::OfferSaveAsShown()
{
    // Real edits are not turned into a mere offer, which would silence the question on leaving.
    if (!save_ || HasUnsavedChanges()) return;
    save_->setEnabled(true);
    offeredAsShown_ = true;
}

bool EntryForm::OffersSaveAsShown() const { return save_ && save_->isEnabled() && offeredAsShown_; }

// Any answer but Yes or No means Stay, and so does a failed save. Dropped leaves the edits in the
// fields for the caller to replace.
EntryForm::LeaveResult EntryForm::AskSaveBeforeLeaving(const std::function<bool()>& save)
{
    if (!HasUnsavedChanges()) return LeaveResult::Unchanged;
    const int answer = AskSaveChanges();
    if (answer == vbNo) return LeaveResult::Dropped;
    if (answer != vbYes) return LeaveResult::Stay;
    Hourglass wait;
    return save() ? LeaveResult::Saved : LeaveResult::Stay;
}

// cancel is only ever set to true, so the caller starts it as false. After Dropped the save button
// stays on, and the caller must turn it off.
bool EntryForm::LeaveUnit(const std::function<bool()>& save, const std::function<void()>& recolour, bool& cancel)
{
    const LeaveResult left = AskSaveBeforeLeaving(save);
    if (left == LeaveResult::Stay) {
        cancel = true;
        return false;
    }
    if (left == LeaveResult::Saved) {
        if (recolour) recolour();
        if (save_) save_->setEnabled(false);
    }
    return true;
}

void EntryForm::Form_QueryUnload(bool& cancel)
{
    if (HasUnsavedChanges() && !ConfirmDiscardChanges()) cancel = true;
}

void EntryForm::Form_Unload()
{
    if (refreshMenu_) RefreshMenuMarks();
    ReleaseLists();
}

// Called from the filter for fixed-list combos and from keyPressEvent for keys that reach the
// form; true only when a choice was cleared.
bool EntryForm::clearChoiceOnDelete(QKeyEvent* e)
{
    if (e->key() != Qt::Key_Delete || !clearOnDelete_.contains(focusWidget()) || !ClearSelectionOnDelete(this, 46)) return false;
    // The emptied choice is a click on the list, as choosing an entry is:
    // the form's handlers of the choice run for it.
    if (auto* combo = qobject_cast<QComboBox*>(focusWidget())) Q_EMIT combo->activated(-1);
    return true;
}

void EntryForm::keyPressEvent(QKeyEvent* e)
{
    if (enterMoves_ && EnterMovesFocus(this, e)) return;
    if (clearChoiceOnDelete(e)) return;
    FormStackWindow::keyPressEvent(e);
}

}  // namespace fendle
