#pragma once
// The explanation of the selected row's finding in the check window's
// decision panel.

#include "species/NameCheckTypes.h"

#include <QString>

namespace fendle {

class ErrCheckWindow;

// The kind word of look-up entry k ("種", "亜種", "未掲載種", "異名" …).
QString EntryKindWord(int k);

// The explanation of a row's finding: its kind (0-7, -1 on failure) and
// message text (without the header line).
struct ErrExplanation {
    int kind = -1;
    QString message;
    int entry = 0;  // the look-up entry the message names (kinds 2, 5, 7)
};
ErrExplanation ExplainRow(const ErrCheckRow& row, const NameCheckContext& context);

// Fills the window's label with the header and the explanation; the kind.
int ShowRowExplanation(ErrCheckWindow& window, const ErrCheckRow& row, const QString& classText);

}  // namespace fendle
