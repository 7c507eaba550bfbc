#pragma once
// The checking tool's windows, by name. f_Main's buttons open windows through
// OpenToolWindow: a registered window is created by its factory, shown
// modeless and owned by f_Main (it stays above f_Main, f_Main stays usable),
// and exists once: a second click brings the open copy forward. Closing a
// window discards it and gives the focus back to its owner, so the next click
// creates it anew. A name nothing registered shows the notice that the window
// is not registered (NotAvailableText).
//
// Registering: each area of the tool offers one Register…Windows() function
// that calls RegisterToolWindow for its windows; RegisterToolWindows() (called
// by the tool's start-up) calls them all: f_ChkSuryo and f_ChkHinsitu
// (checktool/shell/CheckWindows.h), f_Shousa and f_Print
// (checktool/verify/VerifyWindows.h), f_Export
// (checktool/exchange/ExportWindow.h) and f_Inport
// (checktool/exchange/ImportWindow.h), every window f_Main's buttons open.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace fendle::quandel {

// Creates the window (not yet shown); null when it cannot be made.
using ToolWindowFactory = std::function<QWidget*()>;

void RegisterToolWindow(const QString& name, ToolWindowFactory factory);
void UnregisterToolWindow(const QString& name);
bool IsToolWindowRegistered(const QString& name);
// The registry by name.
const QHash<QString, ToolWindowFactory>& RegisteredToolWindows();
// Every window of the tool.
void RegisterToolWindows();

// Shows the window named, owned by owner: the open copy brought forward, or
// a new one; the notice (titled by the owner's caption, naming the button's
// caption) when nothing is registered. The window shown, or null.
QWidget* OpenToolWindow(const QString& name, QWidget* owner, const QString& caption);
// The open copy of a window, or null.
QWidget* FindToolWindow(const QString& name);
// The open tool window the user activated last (null when none is open).
QWidget* LastActiveToolWindow();
// Closes every open tool window: each is asked its close question (a window
// with one derives from UnloadQuestion, foundation/FormStack.h) before any
// closes; false, with every window as it was, when one stays open.
bool CloseToolWindows();

}  // namespace fendle::quandel
