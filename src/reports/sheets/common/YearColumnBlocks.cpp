/*
 * Lays further year blocks beside the first by copying its columns, then hides the measuring
 * columns and sets a column break before each further block.
 */
#include "reports/sheets/common/YearColumnBlocks.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QString>

namespace fendle {

void CopyYearBlocks(xlsx::Worksheet* ws, long blocks, long blockColumns)
{
    // With blockColumns 20, block 2 starts at column 21 and block 3 at 41.
    for (long b = 1; b < blocks; ++b) ws->copyColumns(1, int(blockColumns), int(b * blockColumns + 1));
}

void FinishYearBlocks(xlsx::Worksheet* ws, const std::vector<long>& measuringColumns, long blocks, long blockColumns)
{
    for (long c : measuringColumns) {
        ws->setColumnWidth(int(c), 0);
        ws->setColumnHidden(int(c), true);
    }
    for (long b = 1; b < blocks; ++b)
        if (!SetColumnPageBreak(ws, b * blockColumns + 1)) throw VbError(1004, QStringLiteral("列の改ページを設定できません。"));
}

}  // namespace fendle
