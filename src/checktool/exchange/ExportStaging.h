#pragma once
// Staging of the catalog taxa and unlisted entries an exported project uses
// (the T_Exp tables of the input database, rows told apart by 業務コード), and
// the writer of the unlisted-entry file, which selects through them.
//
// Order per project: ExportInit; the basic and literature files (their
// species-check tables stage their taxa with SaveExpTbl_Mok, their name
// columns the unlisted twins with SaveExpTbl_Key); ExportMikeisaiInit (the
// unlisted ancestors, important-species, synonym and alien flags);
// ExportTableMi. A taxon code of 90000001 or more is the user's own.

#include "checktool/exchange/ExportSettings.h"
#include "checktool/shell/ProjectRecord.h"

#include <vector>

namespace fendle::quandel {

inline constexpr int32_t kFirstUnlistedTaxonCode = 90000001;

// Clears the project's rows of the six staging tables.
bool ExportInit(int32_t gcode);
// Stages the taxa (code, name, level) one species-check table of the project
// uses, in the order of their codes, names and levels. rows: the export's
// read of the project's rows of the table, when it has one (GetExportSql's
// selection by the project's key); its groups are then taken from it
// instead of a second read of the table (the cursor ends at the end).
bool SaveExpTbl_Mok(const GyomuData& g, const ExportTblData& entry, Recordset* rows = nullptr);
// Stages one unlisted taxon and its unlisted ancestors; the chain ends at a
// taxon without a row in the unlisted table of its level (nothing more to
// stage). False, after the error box, when a table could not be read or a
// staging row written: the unlisted file would lack entries the data use.
bool GetMikeisaisSyu(int32_t gcode, int level, int32_t code);
// Whether the taxon has a row in 特定種_未掲載.
bool SaveExpTbl_Tok(int32_t gcode, int32_t code, bool& found);
// Completes the catalog staging and sets the flags; false when a step of it
// failed (the export then stops).
bool ExportMikeisaiInit(const GyomuData& g);
// Writes the unlisted-entry file.
bool ExportTableMi(const GyomuData& g, const std::vector<ExportTblData>& list, const QString& path, bool& written);

}  // namespace fendle::quandel
