// The matrix columns of the confirmation lists (ConfirmationColumns.h).

#include "reports/sheets/amphibians_insects/ConfirmationColumns.h"

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"

namespace fendle {

// Turns the rows of a list's column table into typed columns and then into the captions above
// them. Column keys go through one numeric conversion, so a key read from a count or total table
// compares equal to the key of its column. Captions come out one per column in the same order, so
// index i means the same matrix column in both.
int32_t ListKeyNumber(const Field& field) { return int32_t(vb::CLng(NumToText(field))); }

ListColumnKey ReadListColumnKey(Recordset& rs)
{
    return {ListKeyNumber(rs.Fields(QStringLiteral("分類"))), ListKeyNumber(rs.Fields(QStringLiteral("コード"))),
            ListKeyNumber(rs.Fields(QStringLiteral("調査地区"))), ListKeyNumber(rs.Fields(QStringLiteral("調査回")))};
}

std::vector<ListColumn> ReadListColumns(const QString& table, const QString& conditions, const SqlParams& params)
{
    std::vector<ListColumn> columns;
    RecordsetPtr rs = RequireReportRows(table, conditions, params, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) columns.push_back({ReadListColumnKey(*rs), NullToText(rs->Fields(QStringLiteral("名称")))});
    CloseRecordset(rs);
    return columns;
}

std::vector<MatrixHeading> ListGroupCaptions(const std::vector<ListColumn>& columns,
                                             const std::function<QString(int32_t district)>& districtName,
                                             const QString& seasonCaption)
{
    std::vector<MatrixHeading> captions;
    for (const ListColumn& c : columns) {
        switch (c.kind()) {
        case 0: captions.push_back({seasonCaption, QStringLiteral("k0")}); break;
        case 1: captions.push_back({QStringLiteral("調査地区"), QStringLiteral("k1")}); break;
        case 2:
            // The number in the key keeps neighbouring districts apart even when their names are
            // equal: 3 and 4 give k2:3 and k2:4.
            captions.push_back({districtName(c.district()), QStringLiteral("k2:") + QString::number(c.district())});
            break;
        // Any other kind still adds an entry, a blank one, so later captions stay over their own
        // columns.
        default: captions.push_back({QString(), QStringLiteral("k") + QString::number(c.kind()), false}); break;
        }
    }
    return captions;
}

bool ShownCount(const QString& text) { return !text.isEmpty() && vb::CDbl(Value(text)) != 0; }

}  // namespace fendle
