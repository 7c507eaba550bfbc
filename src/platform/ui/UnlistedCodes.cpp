/*
 * Kept values live in a map keyed by the box, and what the box shows decides whether they count.
 * Keep fills the map while a box shows nothing; a change signal outside loading, or Delete in a
 * watched combo, takes the entry out. Code and Kept read the map back for a save.
 */
#include "platform/ui/UnlistedCodes.h"

#include "platform/ui/FieldEdits.h"

#include <QComboBox>
#include <QKeyEvent>

namespace fendle {

namespace {
// The box shows no value of its own.
bool showsNothing(const QWidget* box)
{
    if (auto* c = qobject_cast<const QComboBox*>(box)) return c->currentIndex() < 0;
    if (auto* d = qobject_cast<const DateEdit*>(box)) return !d->HasDate();
    // A box of another kind counts as showing a value, so Keep stores nothing for it.
    return false;
}
}  // namespace

UnlistedCodes::UnlistedCodes(QObject* owner, std::function<void()> edited, std::function<bool()> loading)
    : QObject(owner), edited_(std::move(edited)), loading_(std::move(loading))
{
}

void UnlistedCodes::Watch(std::initializer_list<QComboBox*> combos, std::function<void()> rule)
{
    for (QComboBox* c : combos) {
        c->installEventFilter(this);
        if (rule) rules_[c] = rule;
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, c] {
            if (!loading_()) Drop(c);
        });
    }
}

void UnlistedCodes::Watch(DateEdit* box)
{
    connect(box, &DateEdit::ValueChanged, this, [this, box] {
        if (!loading_()) Drop(box);
    });
}

void UnlistedCodes::Keep(const QComboBox* combo, int32_t code, int32_t none)
{
    // With none = -1, code 7 and index -1, 7 is kept and Code returns 7; with index 2 an older
    // entry is dropped instead.
    if (code != none && showsNothing(combo)) kept_[combo] = QVariant(static_cast<int>(code));
    else Drop(combo);
}

void UnlistedCodes::Keep(const QWidget* box, const QVariant& value)
{
    // Only an invalid, null or empty-text value is empty; a number 0 is kept.
    const bool empty = !value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    if (!empty && showsNothing(box)) kept_[box] = value;
    else Drop(box);
}

// The second test matters when loading sets a choice: that drops no entry, but the entry must not
// count.
bool UnlistedCodes::Keeps(const QWidget* box) const { return kept_.count(box) > 0 && showsNothing(box); }

int32_t UnlistedCodes::Code(const QComboBox* combo, int32_t none) const
{
    if (combo->currentIndex() >= 0) return combo->currentData().toInt();
    return Keeps(combo) ? kept_.at(combo).toInt() : none;
}

QVariant UnlistedCodes::Kept(const QWidget* box) const { return Keeps(box) ? kept_.at(box) : QVariant(); }

bool UnlistedCodes::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
        if (auto* c = qobject_cast<QComboBox*>(watched); c && kept_.erase(c) > 0) {
            if (const auto rule = rules_.find(c); rule != rules_.end()) rule->second();
            if (edited_) edited_();
        }
    return false;
}

}  // namespace fendle
