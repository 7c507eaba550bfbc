#pragma once
// The windows a menu opens, by name. A window that is built registers its
// factory here (modeless protocol windows) or its runner (modal dialogs);
// opening a name that nothing registered yet shows a notice that the window
// is not available, so every button of a menu works from the start.

#include "foundation/FormStack.h"

#include <QHash>
#include <QString>
#include <functional>

namespace fendle {

// Creates a protocol window (not yet shown); null when it cannot be made.
using ModelessFactory = std::function<FormStackWindow*()>;
// Shows a modal dialog owned by owner and returns when it closed.
using ModalRunner = std::function<void(QWidget* owner)>;

// What a name is registered with: a protocol window's factory or a modal
// dialog's runner.
struct RegisteredWindow {
    ModelessFactory modeless;
    ModalRunner modal;
};

void RegisterModelessWindow(const QString& name, ModelessFactory factory);
void RegisterModalWindow(const QString& name, ModalRunner runner);
void UnregisterWindow(const QString& name);
bool IsWindowRegistered(const QString& name);
// The registry by name, which the opening functions below look names up in.
const QHash<QString, RegisteredWindow>& RegisteredWindows();

// Opener's step of the child-window protocol, then shows the window named;
// the notice when nothing is registered. The window shown, or null.
FormStackWindow* OpenModelessWindow(const QString& name, QWidget* opener, const QString& caption);
// Runs the modal dialog named; the notice when nothing is registered. True
// when a dialog ran.
bool RunModalWindow(const QString& name, QWidget* owner, const QString& caption);

// The notice of a name no window is registered under.
QString NotAvailableText(const QString& name, const QString& caption);

}  // namespace fendle
