// The shipped masters and registry rows the bird entry relies on: the census
// methods in the order the district and spot forms depend on, the bird
// seasons, the "その他" entries at the positions the forms test for, and a
// registry number for every table the bird forms stamp or file staff under,
// the lists the result grid
// and the area lists store by position, and the name-check rows of the
// result and movement tables.

#include "BirdFixture.h"

using namespace fendle;

namespace {

using BirdMasterTest = fendle::test::BirdFixture;

TEST_F(BirdMasterTest, CensusMethodsAreInTheOrderTheFormsRelyOn)
{
    const auto& methods = MasterCacheLists.鳥類調査方法マスタ;
    ASSERT_EQ(UBound(methods), 6);
    const QStringList names = {QStringLiteral("スポットセンサス法"), QStringLiteral("集団分布地調査"), QStringLiteral("船上センサス法"),
                               QStringLiteral("定点センサス法"),     QStringLiteral("ラインセンサス法"), QStringLiteral("任意観察")};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(methods[static_cast<size_t>(i)].Code, i);
        EXPECT_EQ(methods[static_cast<size_t>(i)].Name, names.at(i - 1)) << i;
    }
    // Every method is offered in both editions.
    EXPECT_EQ(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM 鳥類調査方法マスタ WHERE 河川フラグ <> 0 AND ダムフラグ <> 0"))), 6);
}

TEST_F(BirdMasterTest, SeasonsWeatherWindAndBankListsHoldWhatTheFormsExpect)
{
    long birdSeasons = vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM 季節マスタ WHERE 季節コード > 10 AND 季節コード < 20")));
    EXPECT_EQ(birdSeasons, 4);
    // "その他" is the 6th weather and bank entry and the 5th wind entry (1-based cache positions).
    EXPECT_EQ(MasterCacheLists.天候マスタ.at(6).Name, QStringLiteral("その他"));
    EXPECT_EQ(MasterCacheLists.左右岸マスタ.at(6).Name, QStringLiteral("その他"));
    EXPECT_EQ(MasterCacheLists.風の状況マスタ.at(5).Name, QStringLiteral("その他"));
    EXPECT_GE(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM ダム湖面位置マスタ"))), 1);
}

TEST_F(BirdMasterTest, EveryBirdTableStampedOrFilingStaffHasARegistryNumber)
{
    for (const QString& table : {QStringLiteral("T_鳥類調査地区"), QStringLiteral("T_鳥類調査回"), QStringLiteral("T_鳥類調査箇所"),
                                 QStringLiteral("T_鳥類時期設定"), QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_鳥類調査結果")}) {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        EXPECT_GT(row.テーブル番号, 0) << table.toStdString();
    }
}

TEST_F(BirdMasterTest, ResultMovementListAndColonyTablesHaveRegistryNumbers)
{
    const std::pair<int, QString> rows[] = {{3042, QStringLiteral("T_鳥類調査結果")}, {3027, QStringLiteral("T_鳥類移動")},
                                            {2007, QStringLiteral("T_鳥類狩猟")},     {2009, QStringLiteral("T_鳥類狩猟位置図")},
                                            {1010, QStringLiteral("T_鳥類使用調査機器一覧")}, {4008, QStringLiteral("T_鳥類集団分布地一覧表")},
                                            {4009, QStringLiteral("T_鳥類集団分布地_現地調査情報")}};
    for (const auto& [number, table] : rows) {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        EXPECT_EQ(row.テーブル番号, number) << table.toStdString();
    }
}

// The result and position lists the result grid offers: the first place is
// the route itself, the ages show their 備考, and the protection classes and
// vegetation classes are stored by list position, so their codes must equal
// it (from 0 and from 1).
TEST_F(BirdMasterTest, ListsTheResultGridAndTheAreaListsRelyOn)
{
    EXPECT_EQ(MasterCacheLists.調査箇所区分マスタ.at(1).Name, QStringLiteral("ルート上"));
    EXPECT_GE(UBound(MasterCacheLists.確認位置区分マスタ), 1);
    EXPECT_EQ(MasterCacheLists.鳥類年齢マスタ.at(1).Remark, QStringLiteral("成"));
    EXPECT_GE(UBound(MasterCacheLists.鳥類繁殖行動マスタ), 1);
    const auto& protection = MasterCacheLists.鳥類保護区分マスタ;
    ASSERT_GE(UBound(protection), 1);
    for (int i = 1; i <= UBound(protection); ++i) EXPECT_EQ(protection[static_cast<size_t>(i)].Code, i - 1) << i;
    auto rs = db.master().OpenRecordset(QStringLiteral("SELECT 植生基本分類コード FROM 植生基本分類マスタ"), kRsReadOnly);
    int position = 0;
    for (; !rs->Eof(); rs->MoveNext()) EXPECT_EQ(rs->Fields(0).LngOr(0), ++position);
    EXPECT_GT(position, 0);
}

// The species-name check settings of the result and movement tables open
// over the shipped schema.
TEST_F(BirdMasterTest, NameCheckRowsOfResultsAndMovementsOpen)
{
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 結果テーブル, 種名フィールド, 整列フィールド, キーフィールド1, キーフィールド2 FROM エラーチェック設定 "
                                                      "WHERE 分野コード = 4 AND TableNo IN (1, 3)"),
                                       kRsReadOnly);
    int rows = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        ++rows;
        const QString table = rs->Fields(0).Str();
        const auto def = db.input().TableDefinition(table);
        ASSERT_TRUE(def) << table.toStdString();
        for (int i = 1; i <= 4; ++i) {
            QString column = rs->Fields(i).StrOr();
            if (column.isEmpty()) continue;
            if (column.contains(u'.')) {
                if (!column.startsWith(table + u'.')) continue;  // a setting-table key
                column = column.section(u'.', 1);
            }
            EXPECT_TRUE(def->field(column)) << table.toStdString() << " " << column.toStdString();
        }
    }
    EXPECT_EQ(rows, 4);
}

}  // namespace
