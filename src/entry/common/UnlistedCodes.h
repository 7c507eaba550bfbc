#pragma once
// Stored codes that a form's combo lists do not offer (brought in by an
// import, or a master entry gone): the combo shows no choice and the code
// is kept, so a save of the unit for another edit writes it back as stored.
// Choosing an entry, or pressing Delete in the combo, drops the kept code.

#include <QObject>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>

class QComboBox;

namespace fendle {

class UnlistedCodes : public QObject {
public:
    // edited runs when Delete drops a kept code (the form marks itself
    // changed); loading tells when the form fills its controls itself.
    UnlistedCodes(QObject* form, std::function<void()> edited, std::function<bool()> loading);

    // Watches the combos; call after the form's own Delete handling is
    // installed, so this sees the key first.
    void Watch(std::initializer_list<QComboBox*> combos);
    void Clear() { kept_.clear(); }
    // Keeps code for combo when it is not none and the combo shows no choice.
    void Keep(const QComboBox* combo, int32_t code, int32_t none = -1);
    void Drop(const QComboBox* combo) { kept_.erase(combo); }
    // The combo's chosen code; with no choice the kept code, else none.
    int32_t Code(const QComboBox* combo, int32_t none = -1) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::function<void()> edited_;
    std::function<bool()> loading_;
    std::map<const QComboBox*, int32_t> kept_;
};

}  // namespace fendle
