/*
 * Opens, finds and closes the tool's windows by name, using one shared registry of factories and
 * open windows. OpenToolWindow looks for an open copy first, then calls the factory, and connects
 * the new window so that its activation and destruction are written back to the registry. A name
 * has to be registered before it is opened.
 */
#include "checktool/shell/ToolWindows.h"

#include "checktool/exchange/ExportWindow.h"
#include "checktool/exchange/ImportWindow.h"
#include "checktool/shell/CheckWindows.h"
#include "checktool/verify/VerifyWindows.h"
#include "foundation/FormStack.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowForward.h"

#include <QEvent>
#include <QHash>

namespace fendle::quandel {

namespace {

struct Registry {
    QHash<QString, ToolWindowFactory> factories;
    // The pointers turn null when a window is deleted, so a leftover entry reads as "not open" and
    // never as a dangling window.
    QHash<QString, QPointer<QWidget>> open;
    QPointer<QWidget> lastActive;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Remembers which tool window the user worked in last (the window a second
// start of the tool brings forward above f_Main).
class ActivationWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            if (auto* w = qobject_cast<QWidget*>(obj)) registry().lastActive = w;
        // False lets the event go on to the window; the watch only takes note.
        return false;
    }
};

ActivationWatch* watch()
{
    // Never deleted, so it can serve as event filter and connection context for as long as the
    // program runs.
    static ActivationWatch* w = new ActivationWatch;
    return w;
}

}  // namespace

// Registering a name again replaces its factory; a copy already open is not touched.
void RegisterToolWindow(const QString& name, ToolWindowFactory factory) { registry().factories[name] = std::move(factory); }
void UnregisterToolWindow(const QString& name) { registry().factories.remove(name); }
bool IsToolWindowRegistered(const QString& name) { return registry().factories.contains(name); }
const QHash<QString, ToolWindowFactory>& RegisteredToolWindows() { return registry().factories; }

void RegisterToolWindows()
{
    RegisterCheckWindows();
    RegisterVerifyWindows();
    RegisterExportWindows();
    RegisterImportWindows();
}

QWidget* FindToolWindow(const QString& name)
{
    const auto it = registry().open.constFind(name);
    return it != registry().open.constEnd() ? it->data() : nullptr;
}

QWidget* LastActiveToolWindow()
{
    QWidget* w = registry().lastActive.data();
    return w && w->isVisible() ? w : nullptr;
}

QWidget* OpenToolWindow(const QString& name, QWidget* owner, const QString& caption)
{
    if (QWidget* w = FindToolWindow(name)) {
        BringWindowForward(w);
        return w;
    }
    const auto it = registry().factories.constFind(name);
    // An unknown name, an empty factory and a factory that returns null all end in the notice
    // below. The test of *it matters because calling an empty std::function throws.
    QWidget* w = it != registry().factories.constEnd() && *it ? (*it)() : nullptr;
    if (!w) {
        MessageService::show(NotAvailableText(name, caption), vbInformation, owner ? owner->windowTitle() : QString());
        return nullptr;
    }
    // Closing must delete the window: that empties its registry entry, and a window merely hidden
    // would be found again by FindToolWindow.
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->setWindowFlag(Qt::Window, true);
    registry().open[name] = w;
    w->installEventFilter(watch());
    QPointer<QWidget> ownerRef(owner);
    QObject::connect(w, &QObject::destroyed, owner ? static_cast<QObject*>(owner) : watch(), [name, ownerRef, w] {
        Registry& r = registry();
        const QPointer<QWidget> held = r.open.value(name);
        // The address w is only compared, as the window is already being destroyed. An entry that
        // meanwhile holds another window under the same name stays.
        if (held.isNull() || held.data() == w) r.open.remove(name);
        // A window that closes gives the focus back to f_Main.
        GiveFocusBack(ownerRef.data());
    });
    SetOwnerWindow(w, owner);
    BringWindowForward(w);
    return w;
}

bool CloseToolWindows()
{
    // the window the user worked in last is asked first
    QList<QWidget*> windows;
    if (QWidget* last = LastActiveToolWindow()) windows << last;
    for (const QPointer<QWidget>& w : registry().open.values())
        if (w && !windows.contains(w.data())) windows << w.data();
    return CloseWindowsAsked(windows);
}

}  // namespace fendle::quandel
