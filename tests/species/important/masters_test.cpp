// The shipped designation and alien-species masters: codes by the document
// rule, every species in the catalog, and the registry rows of the tables.

#include "ImportantFixture.h"

namespace fendle::test {

using MastersTest = ImportantTest;

TEST_F(MastersTest, RegionCodesFollowTheDocumentRule)
{
    // every official code is document × 10000 + n with n in 1 … 5000
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ WHERE 特定種地域指定コード <= 特定種根拠文献コード * 10000 "
                                   "OR 特定種地域指定コード > 特定種根拠文献コード * 10000 + 5000")),
              0);
    EXPECT_GT(count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ")), 9);
    // a region row names a shipped document
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ AS R LEFT JOIN 特定種根拠文献マスタ AS B ON "
                                   "R.特定種根拠文献コード = B.特定種根拠文献コード WHERE B.特定種根拠文献コード Is Null")),
              0);
    // at least one document has no region row, national documents have the nationwide row,
    // the regional one has prefecture and municipality rows
    EXPECT_GE(count(QStringLiteral("SELECT Count(*) FROM 特定種根拠文献マスタ AS B WHERE NOT EXISTS (SELECT * FROM 特定種地域指定マスタ "
                                   "AS R WHERE R.特定種根拠文献コード = B.特定種根拠文献コード)")),
              1);
    EXPECT_GE(count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ WHERE 地域指定名称 = '全国共通'")), 5);
    EXPECT_GE(count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ WHERE 市区町村 Is Not Null")), 1);
}

TEST_F(MastersTest, DesignatedAndAlienSpeciesAreCatalogSpecies)
{
    EXPECT_GT(count(QStringLiteral("SELECT Count(*) FROM 特定種生物名マスタ")), 40);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種生物名マスタ AS M LEFT JOIN 種 ON M.種コード = 種.種コード "
                                   "WHERE 種.種コード Is Null")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 特定種生物名マスタ AS M LEFT JOIN 特定種地域指定マスタ AS R ON "
                                   "M.特定種地域指定コード = R.特定種地域指定コード WHERE R.特定種地域指定コード Is Null OR "
                                   "R.特定種根拠文献コード <> M.特定種根拠文献コード")),
              0);
    // a species may count under several designations
    EXPECT_GE(count(QStringLiteral("SELECT Count(*) FROM 特定種生物名マスタ WHERE 種コード = 19000211")), 3);

    EXPECT_GT(count(QStringLiteral("SELECT Count(*) FROM 外来種生物名マスタ")), 20);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 外来種生物名マスタ AS M LEFT JOIN 種 ON M.種コード = 種.種コード "
                                   "WHERE 種.種コード Is Null OR 種.種和名 <> M.種名")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 外来種生物名マスタ AS M LEFT JOIN 外来種区分マスタ AS K ON "
                                   "M.外来種区分コード = K.外来種区分コード WHERE K.外来種区分コード Is Null")),
              0);
    // the group columns follow the catalog's group of the species
    EXPECT_EQ(rows(QStringLiteral("SELECT 魚類, 底生, 両爬哺 FROM 外来種生物名マスタ WHERE 種コード = 19000239")),
              QStringList({QStringLiteral("True|False|False")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 外来種生物名マスタ WHERE 外来種区分コード = 1 AND 種コード = 19000257")), 1);
}

TEST_F(MastersTest, RegistryHoldsProjectTablesOnly)
{
    auto number = [&](const QString& table) {
        return rows(QStringLiteral("SELECT テーブル番号, 様式分類コード FROM テーブル名称マスタ WHERE テーブル名称 = ?"), {Value(table)});
    };
    EXPECT_EQ(number(QStringLiteral("T_重要種一覧表")), QStringList({QStringLiteral("4006|4")}));
    ASSERT_EQ(number(QStringLiteral("T_重要種設定")).size(), 1);
    EXPECT_TRUE(number(QStringLiteral("T_重要種設定")).first().endsWith(QStringLiteral("|4")));
    for (const QString& t : {QStringLiteral("特定種_未掲載"), QStringLiteral("特定種地域指定_未掲載"), QStringLiteral("外来種_未掲載"),
                             QStringLiteral("特定種地域指定_採番")})
        EXPECT_TRUE(number(t).isEmpty()) << t.toStdString();
}

TEST_F(MastersTest, ImportantListKeepsOneRowPerPosition)
{
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 前回年度) VALUES (?, 1, 'アカザ', '2019')"),
         {Value(kImportantProject)});
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名, 前回年度) VALUES (?, 2, 'アカザ', 2014)"),
         {Value(kImportantProject)});
    EXPECT_THROW(exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名) VALUES (?, 1, 'ドジョウ')"),
                      {Value(kImportantProject)}),
                 VbError);
    // the year column holds the window's text and the acquisition's number alike
    EXPECT_EQ(rows(QStringLiteral("SELECT 前回年度 FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(kImportantProject)}),
              QStringList({QStringLiteral("2019"), QStringLiteral("2014")}));
}

}  // namespace fendle::test
