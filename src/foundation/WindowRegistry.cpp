#include "foundation/WindowRegistry.h"

#include "platform/ui/MessageService.h"

#include <QHash>

namespace fendle {

namespace {
struct Entry {
    ModelessFactory modeless;
    ModalRunner modal;
};
QHash<QString, Entry>& registry()
{
    static QHash<QString, Entry> r;
    return r;
}
}  // namespace

void RegisterModelessWindow(const QString& name, ModelessFactory factory) { registry()[name] = {std::move(factory), {}}; }
void RegisterModalWindow(const QString& name, ModalRunner runner) { registry()[name] = {{}, std::move(runner)}; }
void UnregisterWindow(const QString& name) { registry().remove(name); }
bool IsWindowRegistered(const QString& name) { return registry().contains(name); }

QStringList RegisteredWindowNames()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

QString NotAvailableText(const QString& name, const QString& caption)
{
    return QStringLiteral("「") + caption + QStringLiteral("」の画面（") + name + QStringLiteral("）を開けません。この画面は登録されていません。");
}

FormStackWindow* OpenModelessWindow(const QString& name, QWidget* opener, const QString& caption)
{
    const auto it = registry().constFind(name);
    FormStackWindow* w = (it != registry().constEnd() && it->modeless) ? it->modeless() : nullptr;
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
    const auto it = registry().constFind(name);
    if (it == registry().constEnd() || !it->modal) {
        MessageService::show(NotAvailableText(name, caption), vbInformation, owner ? owner->windowTitle() : QString());
        return false;
    }
    it->modal(owner);
    return true;
}

}  // namespace fendle
