#pragma once
// The matrix columns of the amphibian and insect confirmation lists (table
// _2 of a list: seasons, districts, rounds of a district) and the keys by
// which tables _3 and _4 name a column: read once, keys as numbers (Null 0).

#include "platform/db/Recordset.h"
#include "reports/frame/ConfirmationMatrix.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

namespace fendle {

using ListColumnKey = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // 分類, コード, 調査地区, 調査回

struct ListColumn {
    ListColumnKey key;
    QString name;  // 名称
    int32_t kind() const { return std::get<0>(key); }
    int32_t district() const { return std::get<2>(key); }
};

// A key field as a number: Null or a text that is no number counts as 0.
int32_t ListKeyNumber(const Field& field);
ListColumnKey ReadListColumnKey(Recordset& rs);

// The columns of a list table in 横出力順 (conditions and their values bound).
std::vector<ListColumn> ReadListColumns(const QString& table, const QString& conditions = QString(), const SqlParams& params = {});

// The group captions over the columns: seasonCaption ("季節" unless the
// sheet names it otherwise), "調査地区", or a district's name over its
// rounds; a run of one group merged within a block.
std::vector<MatrixHeading> ListGroupCaptions(const std::vector<ListColumn>& columns,
                                             const std::function<QString(int32_t district)>& districtName,
                                             const QString& seasonCaption = QStringLiteral("季節"));

// A count's text that is shown: not empty and not 0.
bool ShownCount(const QString& text);

}  // namespace fendle
