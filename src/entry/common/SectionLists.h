#pragma once
// The river-environment sections of a project (T_区間設定, kept by
// GyomuKukan) as the district forms of every group list them: the section
// list (text 環境区分, item data 区分コード, in 整列番号 order), the rivers of
// a chosen section, and the section text of a stored 区分コード.

#include <QString>
#include <cstdint>

class QComboBox;

namespace fendle {

// Fills combo with the project's sections, nothing chosen; false when the
// project has none or the table cannot be read (the error is shown).
bool FillProjectSectionCombo(QComboBox* combo, int32_t project);

// Fills rivers with the rivers of the project's rows of that section (the
// names from the project river list; codes not in it are skipped) and
// chooses the first (nothing when none).
void FillSectionRiverCombo(QComboBox* rivers, int32_t project, const QString& section);

// The 環境区分 of the project's section 区分コード code; empty when none.
QString SectionTextOfCode(int32_t project, int32_t code);

}  // namespace fendle
