// Statements made of random Jet tokens: the adapter either translates them
// or raises DbError; it never crashes and never loops.

#include "DbFixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

TEST(JetAdapter, RandomTokenSequencesFailCleanly)
{
    SmallSet set;
    const QStringList words = {
        "SELECT", "*", "FROM", "T_魚", "WHERE", "(", ")", "INNER", "JOIN", "T_区", "ON", "=", "AND", "OR", "NOT",
        "Is", "Null", "Like", "'a*'", "&", "IsNull", "IIf", ",", "ORDER", "BY", "UNION", "DELETE", "UPDATE", "SET",
        "名前", "T_魚.名前", "1", "12AND", "#2016/1/1#", "In", "?", "TOP", "2", "[入力順１]", "True", "Mod", "DESC",
        "GROUP", "Count(*)", "LEFT", "Nz", "'x'", ";", "INSERT", "INTO", "VALUES", "DISTINCT", "AS", "a"};
    QRandomGenerator rng(12345);
    int translated = 0, refused = 0, ran = 0;
    for (int n = 0; n < 3000; ++n) {
        QStringList parts;
        const int len = 1 + static_cast<int>(rng.bounded(14));
        for (int k = 0; k < len; ++k) parts << words[static_cast<int>(rng.bounded(words.size()))];
        if (rng.bounded(2)) parts.prepend(QStringLiteral("SELECT"));
        const QString sql = parts.join(u' ');
        try {
            set.input->Translate(sql);
            ++translated;
            // what the adapter accepts, SQLite runs or rejects with a Jet number
            set.input->OpenRecordset(sql, kRsReadOnly);
            ++ran;
        } catch (const DbError& e) {
            EXPECT_GE(e.number(), 3000) << sql.toStdString();
            EXPECT_FALSE(e.info().description.isEmpty()) << sql.toStdString();
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(translated, 0);
    EXPECT_GT(ran, 0);
}
