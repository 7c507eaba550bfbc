#pragma once
// JyuyoSyuAutoGet: rebuilds a project's important-species list from the
// project's own survey data, over the species the name check resolved.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace fendle {

// One run for CurrentGyomu (group, sub-item) in the edition of AppConfig.
// designationCodes: column 3 of every row of the window's designation grid
// (empty texts included). Result: 1 the list was replaced, 0 nothing was
// found (the list is unchanged), -1 the run failed and was rolled back (the
// list is unchanged; the reason was shown).
int JyuyoSyuAutoGet(const QStringList& designationCodes);

// The source tables the run reads for a group, sub-item and edition, in union
// order ("" for a group without sources). For tests and the design notes.
QStringList JyuyoSyuSourceTables(int group, int subItem, bool dam);

}  // namespace fendle
