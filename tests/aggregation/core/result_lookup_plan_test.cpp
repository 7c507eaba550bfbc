// The per-row look-ups of the fish result sheets in the shipped aggregation
// schema: each result row finds its method by 方法ID and whether its species
// is important by project and species through an index. Without one, every
// result row scans the project's methods or important species, and the
// aggregation of a large project takes seconds per sheet instead of
// fractions of one.

#include "AggregationFixture.h"

#include <sqlite3.h>

namespace fendle::test {
namespace {

class ResultLookupPlanTest : public AggregationTest {
protected:
    // The query plan's lines of sql on the fresh aggregation file.
    QStringList lookupPlan(const char* sql)
    {
        QStringList lines;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(dbs->path(DbRole::Aggregation).toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "the aggregation file does not open";
            sqlite3_close(db);
            return lines;
        }
        sqlite3_stmt* s = nullptr;
        const QByteArray explain = QByteArray("EXPLAIN QUERY PLAN ") + sql;
        if (sqlite3_prepare_v2(db, explain.constData(), -1, &s, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(db) << ": " << sql;
        while (s && sqlite3_step(s) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
        sqlite3_finalize(s);
        sqlite3_close(db);
        return lines;
    }
};

TEST_F(ResultLookupPlanTest, ResultViewsFindTheMethodOfEachRowByIndex)
{
    const struct {
        const char* sql;
        const char* index;
    } cases[] = {
        {"SELECT * FROM Q_魚類_調査結果_2 WHERE 業務コード = 1", "IX_魚類方法_方法ID"},
        {"SELECT * FROM Q_魚類_調査結果_ダム湖 WHERE 業務コード = 1", "IX_魚類方法_ダム湖_方法ID"},
        // the join of the field survey sheet of the results, as its view writes it
        {"SELECT R.種名, M.魚類調査方法コード FROM T_魚類結果 AS R LEFT JOIN T_魚類方法 AS M ON M.方法ID = R.方法ID "
         "WHERE R.業務コード = 1",
         "IX_魚類方法_方法ID"},
    };
    for (const auto& c : cases) {
        const QStringList plan = lookupPlan(c.sql);
        SCOPED_TRACE(c.sql);
        EXPECT_TRUE(plan.filter(QStringLiteral("SEARCH m USING INDEX ") + QString::fromUtf8(c.index), Qt::CaseInsensitive).size() == 1)
            << plan.join(u'\n').toStdString();
        EXPECT_TRUE(plan.filter(QStringLiteral("SCAN m"), Qt::CaseInsensitive).isEmpty()) << plan.join(u'\n').toStdString();
    }
}

TEST_F(ResultLookupPlanTest, ImportantSpeciesOfAResultRowIsOneIndexedLookUp)
{
    const QStringList plan = lookupPlan(
        "SELECT R.種名 FROM T_魚類結果 AS R WHERE R.業務コード = 1 AND EXISTS (SELECT 1 FROM T_重要種一覧表 AS J "
        "WHERE J.業務コード = R.業務コード AND J.目録階層コード = R.目録階層コード AND J.種コード = R.種コード)");
    EXPECT_EQ(plan.filter(QStringLiteral("IX_重要種一覧表_業務コード_種 (業務コード=? AND 目録階層コード=? AND 種コード=?)")).size(), 1)
        << plan.join(u'\n').toStdString();
}

}  // namespace
}  // namespace fendle::test
