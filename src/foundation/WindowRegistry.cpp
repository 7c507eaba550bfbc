/*
 * Keeps one process-wide table from window name to opener and serves the opening functions out of
 * it. Registering replaces a name's whole entry, so the kind registered last is the one that
 * counts. Both opening functions look the name up and show a notice when the kind they want is
 * absent.
 */
#include "foundation/WindowRegistry.h"

#include "platform/ui/MessageService.h"

#include <QHash>

namespace fendle {

namespace {
QHash<QString, RegisteredWindow>& registry()
{
    // A function-local static is built on first use, so a registration made during static
    // initialisation already finds the table.
    static QHash<QString, RegisteredWindow> r;
    return r;
}
}  // namespace

void RegisterModelessWindow(const QString& name, ModelessFactory factory) { registry()[name] = {std::move(factory), {}}; }
void RegisterModalWindow(const QString& name, ModalRunner runner) { registry()[name] = {{}, std::move(runner)}; }
void UnregisterWindow(const QString& name) { registry().remove(name); }
bool IsWindowRegistered(const QString& name) { return RegisteredWindows().contains(name); }
const QHash<QString, RegisteredWindow>& RegisteredWindows() { return registry(); }

QString NotAvailableText(const QString& name, const QString& caption)
{
    return QStringLiteral("「") + caption + QStringLiteral("」の画面（") + name + QStringLiteral("）を開けません。この画面は登録されていません。");
}

FormStackWindow* OpenModelessWindow(const QString& name, QWidget* opener, const QString& caption)
{
    const auto it = RegisteredWindows().constFind(name);
    FormStackWindow* w = (it != RegisteredWindows().constEnd() && it->modeless) ? it->modeless() : nullptr;
    // A factory that returned null ends here too, with the same notice as an unknown name.
    if (!w) {
        FormStack().push(opener);
        MessageService::show(NotAvailableText(name, caption), vbInformation, opener ? opener->windowTitle() : QString());
        return nullptr;
    }
    w->ShowFrom(opener);
    return w;
}

bool RunModalWindow(const QString& name, QWidget* owner, const QString& caption)
{
    const auto it = RegisteredWindows().constFind(name);
    if (it == RegisteredWindows().constEnd() || !it->modal) {
        MessageService::show(NotAvailableText(name, caption), vbInformation, owner ? owner->windowTitle() : QString());
        return false;
    }
    it->modal(owner);
    return true;
}

}  // namespace fendle
