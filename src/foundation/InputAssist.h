#pragma once
// The species-name input assistant of the entry forms: one picker for the
// whole program (src/platform/assist), created by the windows that need it
// (the group data menu with the project's group, a few catalog and
// literature forms with their own) and read by the entry forms.
//
// Creation failures (most often: no catalog) are shown once per creation and
// never stop the caller: typing still works. GetAssistText re-creates a
// missing picker up to three times within one call before giving up.

#include "platform/assist/SpeciesPicker.h"

#include <QPointer>
#include <QString>

class QWidget;

namespace fendle {

// The program's picker; null when none exists.
extern QPointer<SpeciesPicker> InputAssist;

// Releases the old picker, makes a new one for group (1-7) over InputDb with
// the edition of AppConfig.Systemflag. It stands open only when input assist
// is on (InpAssist 1); otherwise it stays hidden. False (after the error box)
// on failure.
bool CreateInputAssist(int group);
void ReleaseInputAssist();
// The picked name; sendEscape (Ctrl+E) first sends Escape to the focused
// control (a grid leaves its edit mode) and shows a hidden picker beside the
// asking form until that form closes. Empty when nothing was picked or on
// failure.
QString GetAssistText(bool sendEscape);
// The same for a column of scientific names: the picked name's 学名 from the
// catalog (SpeciesPicker::ScientificNameOf); empty when it names none, never
// the Japanese name itself.
QString GetAssistScientificName(bool sendEscape);

// Where a small window that floats beside a form for one of its fields (the
// picker, the name check's 種名変更) comes up: beside the grid's current cell
// (or the field), clear of the form where the screen has room, else of the
// grid and the form's buttons and other grids, else of the grid, in the
// form's screen area, the frame as the window system gives it (the floating
// window's own once it was framed, else the form's).
AssistPlace FloatingPlaceOf(QWidget* window, QWidget* field, const QWidget* floating);
// Places floating so (SpeciesPicker::PlaceBeside), at its size.
void PlaceFloatingBeside(QWidget* floating, QWidget* window, QWidget* field);

}  // namespace fendle
