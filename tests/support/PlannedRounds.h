#pragma once
// A planned round for the round windows' tests: a survey period added to a
// project after every period and stored round of a round table, so that
// every district of the round window lists it as a round with no row yet.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace fendle::test {

// A copy of the project's first period in periods, numbered after every
// period and every round of rounds, with season (and every survey item
// ticked); its round, or 0 when the project has no period.
inline int32_t AddPlannedPeriod(Database& db, const QString& periods, const QString& rounds, int32_t project, const Value& season)
{
    const SqlParams key = {Value(project)};
    const auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + periods + QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査回"), kRsReadOnly, key);
    if (!rs || rs->Eof()) return 0;
    const auto last = [&](const QString& t) {
        return vb::CLng(db.Scalar(QStringLiteral("SELECT Nz(Max(調査回), 0) FROM ") + t + QStringLiteral(" WHERE 業務コード = ?"), key));
    };
    const int32_t round = static_cast<int32_t>(std::max(last(periods), last(rounds)) + 1);
    QStringList cols, marks;
    SqlParams values;
    for (int i = 0; i < rs->FieldCount(); ++i) {
        const QString name = rs->Fields(i).Name();
        cols << name;
        marks << QStringLiteral("?");
        if (name == QStringLiteral("調査回")) values.push_back(Value(round));
        else if (name == QStringLiteral("季節コード")) values.push_back(season);
        else if (name.startsWith(QStringLiteral("調査項目コード"))) values.push_back(Value(QStringLiteral("1")));
        else values.push_back(rs->Fields(i).Value());
    }
    EXPECT_EQ(db.Execute(QStringLiteral("INSERT INTO ") + periods + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                             marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                         values),
              1);
    return round;
}

}  // namespace fendle::test
