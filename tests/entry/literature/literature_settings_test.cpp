// The shipped settings the literature tables rely on: their registry
// numbers, the name check's literature settings over the tables' columns,
// and the windows the group menus open being the real ones.

#include "LiteratureFixture.h"

#include "entry/common/StageMenu.h"
#include "entry/fish/FishMenus.h"
#include "entry/plants/PlantMenus.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Compares the data the program ships with against what the literature forms and the name check
// look up at run time. The tests share nothing but the fixture, which provides the database, a
// project and the opener window. Each test walks a list and names the entry at fault in its
// failure message. The SQL of the name check is rebuilt here from the settings rows and run, so a
// wrong table or column name shows up as a database error.
class LiteratureSettingsTest : public fendle::test::LiteratureFixture {};

TEST_F(LiteratureSettingsTest, TheTablesHaveTheirRegistryNumbers)
{
    const std::vector<std::pair<int, QString>> expected = {
        {1, QStringLiteral("T_前回調査")},         {2, QStringLiteral("T_前回調査データ")},       {3, QStringLiteral("T_前回調査_ダム湖")},
        {4, QStringLiteral("T_前回調査データ_ダム湖")}, {2005, QStringLiteral("T_文献概要記録票")}, {2006, QStringLiteral("T_指導助言聞き取り")},
        {3093, QStringLiteral("T_同定文献調査")},   {4002, QStringLiteral("T_種名変更")}};
    for (const auto& [number, table] : expected) {
        TableRegistryRow row;
        ASSERT_EQ(LookupTableNumber(number, row), 1) << number;
        EXPECT_EQ(row.テーブル名称, table) << number;
    }
}

TEST_F(LiteratureSettingsTest, TheLiteratureCheckSettingsOpenOverTheTables)
{
    makeProject(3, 2);
    // The joined tables need a catalogue row and a species row that hangs on it, and the next
    // insert finds its parent through Max(カタログコード).
    exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 業務名) VALUES (?, '前回')"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名, 入力順2) SELECT Max(カタログコード), 'アオサギ', 1 FROM T_前回調査"));
    auto rs = db.input().OpenRecordset(
        QStringLiteral("SELECT 結果テーブル, 設定テーブル, 種名フィールド, IDフィールド, ID名フィールド, キーフィールド1, 整列フィールド, ORDER句 "
                       "FROM エラーチェック設定 WHERE TableNo = 99 OR TableNo = 1099"),
        kRsReadOnly);
    int opened = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString result = db.input().CheckedTableName(rs->Fields(0).StrOr());
        const QString setting = db.input().CheckedTableName(rs->Fields(1).StrOr());
        const QString id = rs->Fields(3).StrOr();
        // %1 and %3 are the result and setting tables, joined on the same ID field %7 in both; the
        // multi-argument arg() fills every place in one pass.
        const QString sql = QStringLiteral("SELECT %1.%2, %3.%4, %5, %6 FROM %1 INNER JOIN %3 ON %1.%7 = %3.%7 ORDER BY %8")
                                .arg(result, rs->Fields(2).StrOr(), setting, rs->Fields(4).StrOr(), rs->Fields(5).StrOr(), rs->Fields(6).StrOr(), id,
                                     rs->Fields(7).StrOr());
        // A setting that does not open is recorded and the loop goes on, so one run reports every
        // broken row.
        try {
            auto data = db.input().OpenRecordset(sql, kRsReadOnly);
            ++opened;
        } catch (const VbError& e) {
            ADD_FAILURE() << sql.toStdString() << ": " << e.info().description.toStdString();
        }
    }
    // Without a lower bound, a query that found no settings rows would pass with nothing tried.
    EXPECT_GE(opened, 14);  // both editions of every group, and the base map
}

TEST_F(LiteratureSettingsTest, TheMenusOpenTheRealWindows)
{
    for (const QString& name : {QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_Catalog_Dam"), QStringLiteral("Bun_Gaiyo"), QStringLiteral("Jyo_Kikitori"),
                                QStringLiteral("Dou_Bunken"), QStringLiteral("Bun_HData"), QStringLiteral("All_M_BKikitori"), QStringLiteral("DBun_Catalog")}) {
        EXPECT_TRUE(IsWindowRegistered(name)) << name.toStdString();
    }
    makeProject(6);
    ScriptedMessages boxes;
    for (const QString& name : {QStringLiteral("Bun_Catalog"), QStringLiteral("Bun_HData"), QStringLiteral("Dou_Bunken"), QStringLiteral("DBun_Catalog")}) {
        FormStackWindow* w = OpenModelessWindow(name, opener, name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        EXPECT_EQ(w->objectName(), name);
        // The window is closed and its pending events are run before the next one opens from the
        // same opener.
        w->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
