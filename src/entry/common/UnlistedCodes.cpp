/*
 * Holds codes by combo pointer between a form's load and its save: Keep files one when the combo
 * has no current index, Code reads it back, and a later index change or Delete removes it.
 */
#include "entry/common/UnlistedCodes.h"

#include <QComboBox>
#include <QKeyEvent>

namespace fendle {

UnlistedCodes::UnlistedCodes(QObject* form, std::function<void()> edited, std::function<bool()> loading)
    : QObject(form), edited_(std::move(edited)), loading_(std::move(loading))
{
}

void UnlistedCodes::Watch(std::initializer_list<QComboBox*> combos)
{
    for (QComboBox* c : combos) {
        c->installEventFilter(this);
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, c] {
            if (!loading_()) Drop(c);
        });
    }
}

void UnlistedCodes::Keep(const QComboBox* combo, int32_t code, int32_t none)
{
    if (code != none && combo->currentIndex() < 0) kept_[combo] = code;
    else Drop(combo);
}

int32_t UnlistedCodes::Code(const QComboBox* combo, int32_t none) const
{
    if (combo->currentIndex() >= 0) return combo->currentData().toInt();
    const auto kept = kept_.find(combo);
    return kept != kept_.end() ? kept->second : none;
}

bool UnlistedCodes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
        if (auto* c = qobject_cast<QComboBox*>(watched); c && kept_.erase(c) > 0 && edited_) edited_();
    // False passes the key on, so the form's own Delete handling and the combo itself still
    // receive it after the kept code is gone.
    return false;
}

}  // namespace fendle
