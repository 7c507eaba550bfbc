// The rank queries Q_門 … Q_種 of the input database: present on every input
// connection, with the columns the catalog list reads, the order key of the
// registered taxa, and registered taxa only while they have no official code.

#include "CatalogListFixture.h"

#include "species/CatalogRanks.h"

namespace fendle::test {
namespace {

TEST_F(CatalogListTest, RankQueriesAreReportedAndDeliverTheirColumns)
{
    QList<TableListEntry> tables;
    ASSERT_TRUE(ListTables(AppDb.InputDb.get(), tables, false, false, false));
    for (const CatalogRank& r : CatalogRanks()) {
        const QString q = QStringLiteral("Q_") + r.rank;
        SCOPED_TRACE(q.toStdString());
        EXPECT_TRUE(TableExists(AppDb.InputDb, q));
        EXPECT_TRUE(std::any_of(tables.begin(), tables.end(), [&](const TableListEntry& e) { return e.name == q; }));
        RecordsetPtr rs;
        ASSERT_TRUE(OpenRecordset(q, rs, QStringLiteral("SELECT * FROM ") + q, false, kRsReadOnly));
        ASSERT_FALSE(rs->Eof());
        QStringList columns = {r.codeColumn, r.wameiColumn, r.nameColumn, QStringLiteral("整列順"),
                               QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"),
                               QStringLiteral("鳥類"), QStringLiteral("両爬哺"), QStringLiteral("昆虫"),
                               QStringLiteral("プランクトン")};
        if (!r.parentColumn.isEmpty()) columns << r.parentColumn;
        if (r.rank == QStringLiteral("種"))
            columns << QStringLiteral("学名") << QStringLiteral("亜種小名") << QStringLiteral("変種小名")
                    << QStringLiteral("品種小名") << QStringLiteral("生物種細分類コード");
        for (const QString& c : columns) EXPECT_TRUE(FieldExists(rs, c)) << c.toStdString();
        // One row per official taxon, until something is registered.
        EXPECT_EQ(GetRecordCount(rs), long(dbs->catalog().Scalar(QStringLiteral("SELECT Count(*) FROM [%1]").arg(r.rank)).rawNumber()));
    }
    // Another input connection (a second workspace on the same files) has them too.
    auto ws = std::make_shared<DbWorkspace>();
    ws->SetLinkedFile(DbRole::Master, dbs->path(DbRole::Master));
    ws->SetLinkedFile(DbRole::Catalog, dbs->path(DbRole::Catalog));
    auto db = ws->OpenDatabase(dbs->path(DbRole::Input));
    EXPECT_TRUE(TableExists(db.get(), QStringLiteral("Q_種")));
    EXPECT_TRUE(TableExists(db.get(), QStringLiteral("Q_門")));
    db->Close();
    ws->Close();
}

TEST_F(CatalogListTest, RegisteredTaxonLeavesTheQueryOnceItHasAnOfficialCode)
{
    add(kRankSpecies, {90000001, kFunaGenus, QStringLiteral("テストブナ"), QStringLiteral("testus"), kGinbuna, 1});
    const QString sql = QStringLiteral("SELECT Count(*) FROM Q_種 WHERE 種コード = 90000001");
    struct Case {
        const char* canonical;
        long expected;
    };
    for (const Case& c : {Case{"0", 1}, Case{"19000185", 0}, Case{"Null", 1}, Case{"12345678", 0}, Case{"0", 1}}) {
        SCOPED_TRACE(c.canonical);
        dbs->input().Execute(QStringLiteral("UPDATE 種_未掲載 SET 正規種コード = %1").arg(QLatin1String(c.canonical)));
        EXPECT_EQ(long(scalar(sql).rawNumber()), c.expected);
    }
    // The window shows the taxon exactly while the query does.
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rowsOf(w, kRankSpecies, 90000001).size(), 1u);
    w->close();
    dbs->input().Execute(QStringLiteral("UPDATE 種_未掲載 SET 正規種コード = 19000185"));
    w = openLoaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rowsOf(w, kRankSpecies, 90000001).empty());
    EXPECT_EQ(boxes.count(), 0);
}

// Registered species in the genus フナ (official 整列番号 185, 186, 187):
// around ニゴロブナ at -1 and +1, a tenth one below ギンブナ (+10, which
// lands on ニゴロブナ's key), and a registered anchor with rows at -1 and
// +1 of its own. The rows without an official anchor have no key and come
// first, by offset; the +10 row sorts after ニゴロブナ.
TEST_F(CatalogListTest, RegisteredTaxaFollowTheirAnchorsAndUnanchoredOnesComeFirst)
{
    const int32_t a = 90000001, b = 90000002, c = 90000003, d = 90000004, e = 90000005, f = 90000006;
    add(kRankSpecies, {a, kFunaGenus, QStringLiteral("エーブナ"), QStringLiteral("a"), kNigorobuna, -1});
    add(kRankSpecies, {b, kFunaGenus, QStringLiteral("ビーブナ"), QStringLiteral("b"), kNigorobuna, 1});
    add(kRankSpecies, {c, kFunaGenus, QStringLiteral("シーブナ"), QStringLiteral("c"), kGinbuna, 10});
    add(kRankSpecies, {d, kFunaGenus, QStringLiteral("ディーブナ"), QStringLiteral("d"), 0, 0});
    add(kRankSpecies, {e, kFunaGenus, QStringLiteral("イーブナ"), QStringLiteral("e"), d, 1});
    add(kRankSpecies, {f, kFunaGenus, QStringLiteral("エフブナ"), QStringLiteral("f"), d, -1});

    EXPECT_EQ(long(scalar(QStringLiteral("SELECT 整列順 FROM Q_種 WHERE 種コード = ?"), {a}).rawNumber()), 1859);
    EXPECT_EQ(long(scalar(QStringLiteral("SELECT 整列順 FROM Q_種 WHERE 種コード = ?"), {c}).rawNumber()), 1860);
    EXPECT_EQ(long(scalar(QStringLiteral("SELECT 整列順 FROM Q_種 WHERE 種コード = ?"), {kGengorobuna}).rawNumber()), 1870);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 整列順 FROM Q_種 WHERE 種コード = ?"), {d}).isNull());

    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    std::vector<int32_t> order;
    for (int row : rowsOf(w, kRankGenus, kFunaGenus)) order.push_back(w->Rows()[size_t(row - 1)].codes[kRankSpecies]);
    EXPECT_EQ(order, (std::vector<int32_t>{f, d, e, kGinbuna, a, kNigorobuna, c, b, kGengorobuna}));
    EXPECT_EQ(boxes.count(), 0);
}

// Two registered genera under one subfamily, both their own anchors (the
// same Null key): the species of each stay together under their genus.
TEST_F(CatalogListTest, RowsOfTwoUnanchoredGeneraStayTogether)
{
    add(kRankGenus, {90000001, kFunaSubfamily, QStringLiteral("イチ属"), QStringLiteral("Unus"), 0, 0});
    add(kRankGenus, {90000002, kFunaSubfamily, QStringLiteral("ニ属"), QStringLiteral("Duo"), 0, 0});
    add(kRankSpecies, {90000001, 90000002, QStringLiteral("ニノイチ"), QStringLiteral("x"), 0, 0});
    add(kRankSpecies, {90000002, 90000001, QStringLiteral("イチノイチ"), QStringLiteral("y"), 0, 0});
    add(kRankSpecies, {90000003, 90000002, QStringLiteral("ニノニ"), QStringLiteral("z"), 90000001, 1});
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    const std::vector<int> one = rowsOf(w, kRankGenus, 90000001), two = rowsOf(w, kRankGenus, 90000002);
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1], two[0] + 1) << "the second genus's rows are adjacent";
    EXPECT_TRUE(one[0] < two[0] || one[0] > two[1]);
    // Both come before the official genus フナ of the same subfamily.
    EXPECT_LT(std::max(one[0], two[1]), rowsOf(w, kRankGenus, kFunaGenus).front());
}

}  // namespace
}  // namespace fendle::test
