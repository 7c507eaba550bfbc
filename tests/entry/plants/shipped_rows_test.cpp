// The shipped rows the plant forms rely on: the registry numbers of the
// tables they write and the list positions their rules name.

#include "PlantFixture.h"
#include "foundation/ChangeTracking.h"

using namespace fendle;

namespace {

using PlantShippedRowsTest = fendle::test::PlantFixture;

TEST_F(PlantShippedRowsTest, EveryTableThePlantFormsWriteHasItsRegistryRow)
{
    const std::vector<std::pair<QString, int>> tables = {
        {QStringLiteral("T_植物相調査地区"), 3028}, {QStringLiteral("T_植物相調査回"), 3029}, {QStringLiteral("T_植物相調査設定"), 3030},
        {QStringLiteral("T_植物時期設定"), 3032},   {QStringLiteral("T_植物相調査結果"), 3035}, {QStringLiteral("T_調査担当者一覧"), 3091}};
    for (const auto& [table, number] : tables) {
        TableRegistryRow row;
        ASSERT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        EXPECT_EQ(row.テーブル番号, number) << table.toStdString();
    }
}

TEST_F(PlantShippedRowsTest, ListPositionsTheRulesName)
{
    // The sixth weather and the sixth position are "その他".
    ASSERT_GE(UBound(MasterCacheLists.天候マスタ), 6);
    EXPECT_EQ(MasterCacheLists.天候マスタ[6].Name, QStringLiteral("その他"));
    ASSERT_GE(UBound(MasterCacheLists.左右岸マスタ), 6);
    EXPECT_EQ(MasterCacheLists.左右岸マスタ[6].Name, QStringLiteral("その他"));
    EXPECT_EQ(MasterCacheLists.左右岸マスタ[6].Code, 99);
    // The plant seasons (codes up to 10) hold "その他".
    bool other = false;
    int plantSeasons = 0;
    for (int i = 1; i <= UBound(MasterCacheLists.季節マスタ); ++i)
        if (MasterCacheLists.季節マスタ[i].Code <= 10) {
            ++plantSeasons;
            other = other || MasterCacheLists.季節マスタ[i].Name == QStringLiteral("その他");
        }
    EXPECT_TRUE(other);
    EXPECT_GT(plantSeasons, 1);
    // Surveyor roles come in 整列番号 order.
    const auto& roles = MasterCacheLists.調査者区分マスタ;
    ASSERT_GE(UBound(roles), 3);
    for (int i = 2; i <= UBound(roles); ++i) EXPECT_LE(roles[i - 1].整列番号, roles[i].整列番号) << i;
}

}  // namespace

namespace {

// The survey data file set names every code column of the flora tables with
// its master's name, and every flora table travels in it.
TEST_F(PlantShippedRowsTest, FloraCodeColumnsTravelWithTheirNames)
{
    const std::vector<std::tuple<QString, QString, QString>> columns = {
        {QStringLiteral("T_植物相調査地区"), QStringLiteral("河川コード"), QStringLiteral("河川マスタ")},
        {QStringLiteral("T_植物相調査地区"), QStringLiteral("左右岸コード"), QStringLiteral("左右岸マスタ")},
        {QStringLiteral("T_植物相調査回"), QStringLiteral("季節コード"), QStringLiteral("季節マスタ")},
        {QStringLiteral("T_植物相調査回"), QStringLiteral("天候コード"), QStringLiteral("天候マスタ")}};
    for (const auto& [table, column, master] : columns) {
        SCOPED_TRACE((table + u'.' + column).toStdString());
        EXPECT_EQ(vb::CStr(db.master().Scalar(QStringLiteral("SELECT f.マスタテーブル FROM エクスポートフィールド設定 f INNER JOIN エクスポート設定 s "
                                                             "ON s.分類 = f.分類 AND s.TableNo = f.TableNo WHERE s.テーブル名 = ? AND f.フィールド名1 = ?"),
                                              {Value(table), Value(column)})),
                  master);
    }
    for (const char* table : {"T_植物相調査地区", "T_植物相調査回", "T_植物相調査設定", "T_植物相調査結果", "T_調査担当者一覧"})
        EXPECT_EQ(vb::CLng(db.master().Scalar(QStringLiteral("SELECT Count(*) FROM エクスポート設定 WHERE テーブル名 = ? AND 植物 <> 0"),
                                              {Value(QString::fromUtf8(table))})),
                  1)
            << table;
}

}  // namespace
