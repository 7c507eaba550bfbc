// The shipped rows the composition and cross-section forms rely on: the
// registry numbers of their tables, the list positions their rules name, the
// codes their community lists are built from, and the name rules and picture
// folders that let their data travel in the survey data file set.

#include "PlantFixture.h"
#include "foundation/ChangeTracking.h"

using namespace fendle;

namespace {

using PlantSectionShippedTest = fendle::test::PlantFixture;

// The numbers are not consecutive, 3034 being followed by 3036 for example, so each table is
// listed with its own. The ASSERT stops the test before a row that the lookup did not fill is
// read.
TEST_F(PlantSectionShippedTest, EveryTableTheSectionFormsWriteHasItsRegistryRow)
{
    const std::vector<std::pair<QString, int>> tables = {{QStringLiteral("T_植物組成調査地区"), 3033}, {QStringLiteral("T_植物組成調査回"), 3034},
                                                         {QStringLiteral("T_植物組成調査設定"), 3036}, {QStringLiteral("T_植物組成調査結果"), 3037},
                                                         {QStringLiteral("T_植生断面調査地区"), 3040}, {QStringLiteral("T_植生断面調査回"), 3041},
                                                         {QStringLiteral("T_植生断面調査結果"), 3043}};
    for (const auto& [table, number] : tables) {
        TableRegistryRow row;
        ASSERT_EQ(LookupTableRegistry(table, row), 1) << table.toStdString();
        EXPECT_EQ(row.テーブル番号, number) << table.toStdString();
    }
}

TEST_F(PlantSectionShippedTest, OtherEntriesSitWhereTheFormsLookForThem)
{
    // List positions counted from 1: the "その他" box opens at position - 1.
    const std::vector<std::pair<const MasterList<MasterCodeRecord>*, int>> lists = {{&MasterCacheLists.群落地形マスタ, 6},
                                                                                    {&MasterCacheLists.群落土湿, 6},
                                                                                    {&MasterCacheLists.群落環境マスタ, 5},
                                                                                    {&MasterCacheLists.群落土性, 10},
                                                                                    {&MasterCacheLists.左右岸マスタ, 6}};
    // A rule naming position 6 means index 5 in a box that counts from 0, so a reordered master
    // list would open the free text box for the wrong entry. The length is checked before the
    // entry is read, and it may be larger: entries after その他 are allowed.
    for (const auto& [list, position] : lists) {
        ASSERT_GE(UBound(*list), position);
        EXPECT_EQ((*list)[position].Name, QStringLiteral("その他")) << position;
    }
    // The two lake areas come first among the dam-lake areas.
    ASSERT_GE(UBound(MasterCacheLists.ダム湖環境エリア区分マスタ), 2);
    // Only the first two positions are examined; what the later areas are called does not matter
    // here.
    for (int i = 1; i <= 2; ++i) EXPECT_TRUE(MasterCacheLists.ダム湖環境エリア区分マスタ[i].Name.contains(QStringLiteral("湖"))) << i;
}

TEST_F(PlantSectionShippedTest, ClassesRunOneToNAndCommunitiesCarryTheirClass)
{
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    ASSERT_GT(UBound(classes), 1);
    // The code equals the position, with no gaps, so a class code can serve directly as an index
    // into this list.
    for (int i = 1; i <= UBound(classes); ++i) EXPECT_EQ(classes[i].植生基本分類コード, i);
    std::vector<PlantCommunityRow> communities;
    ASSERT_TRUE(LoadPlantCommunityList(communities, -1));
    // The list is 1-based: entry 0 is no community.
    ASSERT_GT(communities.size(), 1u);
    // A community code is its class times 1000 plus a number within the class: 12034 would be
    // number 34 of class 12. Integer division recovers the class, and the remainder must be above
    // zero, so a bare 12000 would not pass as a community.
    for (size_t i = 1; i < communities.size(); ++i) {
        const PlantCommunityRow& c = communities[i];
        EXPECT_EQ(c.植生群落コード / 1000, c.植生基本分類コード) << c.植生群落名.toStdString();
        EXPECT_GT(c.植生群落コード % 1000, 0) << c.植生群落名.toStdString();
    }
}

TEST_F(PlantSectionShippedTest, SectionCodeColumnsAndFiguresTravelWithTheirNames)
{
    const std::vector<std::tuple<QString, QString, QString>> columns = {
        {QStringLiteral("T_植物組成調査地区"), QStringLiteral("群落地形コード"), QStringLiteral("群落地形マスタ")},
        {QStringLiteral("T_植物組成調査地区"), QStringLiteral("群落土性コード"), QStringLiteral("群落土性")},
        {QStringLiteral("T_植物組成調査地区"), QStringLiteral("左右岸コード"), QStringLiteral("左右岸マスタ")},
        {QStringLiteral("T_植物組成調査結果"), QStringLiteral("植生階層コード"), QStringLiteral("植生階層マスタ")},
        {QStringLiteral("T_植生断面調査地区"), QStringLiteral("河川コード"), QStringLiteral("河川マスタ")},
        {QStringLiteral("T_植生断面調査結果"), QStringLiteral("植生群落コード"), QStringLiteral("植生群落マスタ")},
        {QStringLiteral("T_植生断面調査結果"), QStringLiteral("植生階層コード"), QStringLiteral("植生階層マスタ")}};
    // One lookup serves two questions: %1 is replaced by the column wanted, first the master table
    // of a code column, later the picture kind of a file name column. Table and field name are
    // bound as values. The join needs both 分類 and TableNo to match a field with its table's
    // settings row.
    const QString rule = QStringLiteral("SELECT %1 FROM エクスポートフィールド設定 f INNER JOIN エクスポート設定 s ON s.分類 = f.分類 AND s.TableNo = f.TableNo "
                                        "WHERE s.テーブル名 = ? AND f.フィールド名1 = ?");
    // A code column must name the master list that gives its codes their names. The master is not
    // always called after the column: 群落土性コード belongs to 群落土性, without the ending マスタ.
    for (const auto& [table, column, master] : columns)
        EXPECT_EQ(vb::CStr(db.master().Scalar(rule.arg(QStringLiteral("f.マスタテーブル")), {Value(table), Value(column)})), master)
            << (table + u'.' + column).toStdString();
    // The round pictures go into folders of their own.
    for (const auto& [table, folder] : std::vector<std::pair<QString, QString>>{{QStringLiteral("T_植物組成調査回"), QStringLiteral("Sosei")},
                                                                                {QStringLiteral("T_植生断面調査回"), QStringLiteral("Danmen")}}) {
        // The folder is found in two steps: the rule for the field ファイル名 gives a kind code, and
        // that code selects the folder name. The ASSERT between them keeps a missing kind from
        // being reported as a wrong folder.
        const Value kind = db.master().Scalar(rule.arg(QStringLiteral("f.画像")), {Value(table), Value(QStringLiteral("ファイル名"))});
        ASSERT_FALSE(kind.isNullOrEmpty()) << table.toStdString();
        EXPECT_EQ(vb::CStr(db.master().Scalar(QStringLiteral("SELECT フォルダ名 FROM エクスポート画像フォルダ WHERE 種別コード = ?"), {kind})), folder);
    }
}

}  // namespace
