#pragma once
// Stored values that a box cannot show as one of its own (a code its combo
// list does not offer, a date the date box cannot hold): the box shows
// nothing and the value is kept, so that a save of the record for another
// edit writes it back as stored.
//
// The one rule of when a box counts as given a value of its own: once it
// is changed. A choice in the list, a date typed, or Delete in a combo drops
// the kept value; while nothing did, Keeps() is true, and what follows the
// box (a free text beside it that its rule would empty, a required check)
// takes the kept value as given.

#include <QObject>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>

class QComboBox;
class QWidget;

namespace fendle {

class DateEdit;

class UnlistedCodes : public QObject {
public:
    // edited runs when Delete drops a kept value (the owner marks itself
    // changed); loading tells when the owner fills its boxes itself, whose
    // changes then drop nothing.
    UnlistedCodes(QObject* owner, std::function<void()> edited, std::function<bool()> loading);

    // Watches the combos; call after the owner's own Delete handling is
    // installed, so this sees the key first. rule, when given, runs when
    // Delete drops a kept code (the combo's index does not change then, so
    // the owner's handlers of a choice do not run), before edited.
    void Watch(std::initializer_list<QComboBox*> combos, std::function<void()> rule = nullptr);
    // Watches a date box: a date typed drops the kept value.
    void Watch(DateEdit* box);
    void Clear() { kept_.clear(); }
    // Keeps code for the combo when it is not none and the combo shows no choice.
    void Keep(const QComboBox* combo, int32_t code, int32_t none = -1);
    // Keeps a stored value of another kind (a text, a date) for a combo or a
    // date box when the value is not empty and the box shows nothing.
    void Keep(const QWidget* box, const QVariant& value);
    void Drop(const QWidget* box) { kept_.erase(box); }
    // The box shows nothing and keeps a stored value.
    bool Keeps(const QWidget* box) const;
    // The combo's chosen code; with no choice the kept code, else none.
    int32_t Code(const QComboBox* combo, int32_t none = -1) const;
    // The value kept for the box (an invalid QVariant when none).
    QVariant Kept(const QWidget* box) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void()> edited_;
    std::function<bool()> loading_;
    std::map<const QWidget*, QVariant> kept_;
    std::map<const QWidget*, std::function<void()>> rules_;
};

}  // namespace fendle
