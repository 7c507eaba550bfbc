// The water-area and structure menus by edition, and the shipped masters and
// registry rows the base-map lists rely on.

#include "entry/basemap/BaseMapFixture.h"
#include "foundation/MasterCache.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"

#include <QLabel>

namespace fendle::test {
namespace {

// Opens the field-stage menus of the base-map entry in the river or the dam edition and reads back
// titles, header labels, visible buttons and positions, then clicks buttons to see which form
// opens. A menu stays disabled while a form opened from it is up, so the tests close each form
// before they go on with the menu. The edition lives in the shared AppConfig.Systemflag. The last
// two tests open no window: they compare the loaded masters and the table numbers with literals,
// so a change to that shipped data has to be repeated here.
class BaseMapMenuTest : public BaseMapFixture {};

TEST_F(BaseMapMenuTest, StructureMenuOfTheRiverEditionHasThreeButtons)
{
    openBaseMap(false);
    auto* m = show<Syo_M_Genti2_2>(kStageField);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("構造物調査メニュー"));
    for (int i : {0, 1, 2, 3}) EXPECT_TRUE(m->Command1(i)->isVisible()) << i;
    EXPECT_EQ(m->Command1(2)->text(), QStringLiteral("観測所データ入力"));
    EXPECT_TRUE(m->Image(QStringLiteral("Image3"), 1)->isVisible());
    // The header: Label4 the code, Label3 the name, Label5 the item.
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("Label4"))->text(), QString::number(kProject));
    EXPECT_EQ(m->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("植物調査テスト業務"));
    screenshot(m, QStringLiteral("Syo_M_Genti2_2_river.png"));
    m->Command1(2)->click();
    // The cast gives null both when no such form is open and when the open one is of another
    // class, so the one assertion below covers both before stations is used.
    auto* stations = qobject_cast<Syo_Kouzoubutu3*>(FindOpenForm(QStringLiteral("Syo_Kouzoubutu3")));
    ASSERT_NE(stations, nullptr);
    EXPECT_FALSE(m->isEnabled());
    stations->close();
    EXPECT_TRUE(m->isEnabled());
}

TEST_F(BaseMapMenuTest, StructureMenuOfTheDamEditionClosesTheGap)
{
    openBaseMap(true);
    auto* m = show<Syo_M_Genti2_2>(kStageField);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("水域(構造物)調査メニュー"));
    // isVisible() is also false for each child of a menu that was never shown, so these two
    // positive checks give the negative ones below their meaning.
    EXPECT_TRUE(m->Command1(0)->isVisible());
    EXPECT_TRUE(m->Command1(1)->isVisible());
    EXPECT_FALSE(m->Command1(2)->isVisible());
    EXPECT_FALSE(m->Image(QStringLiteral("Image3"), 1)->isVisible());
    // A twip is 1/1440 inch, 15 to a pixel at 96 dpi: 1845 is 123 pixels and 5040 is 336. With
    // button 2 hidden, these tops pin where the remaining controls stand.
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(1)).top(), 1845);
    EXPECT_EQ(StageMenu::TwipsOf(m->Command1(3)).top(), 5040);
    EXPECT_EQ(StageMenu::TwipsOf(m->TitleImage()).top(), 5025);
    EXPECT_EQ(StageMenu::TwipsOf(m->ButtonFrame()).height(), 3480);
    // A property that was never set reads as 0 here, so a menu that does not record its height
    // fails too.
    EXPECT_EQ(m->property("TwipsHeight").toInt(), 6030);
    screenshot(m, QStringLiteral("Syo_M_Genti2_2_dam.png"));
}

TEST_F(BaseMapMenuTest, WaterMenusOpenTheirFormsByEdition)
{
    openBaseMap(false);
    auto* river = show<Syo_M_Genti2_1>(kStageField);
    EXPECT_EQ(river->windowTitle(), QStringLiteral("水域調査メニュー"));
    // The labels are used differently from the structure menu: here Label3 holds the code and
    // Label5 the name, there Label4 and Label3.
    EXPECT_EQ(river->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QString::number(kProject));
    EXPECT_EQ(river->findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("植物調査テスト業務"));
    EXPECT_FALSE(river->Image(QStringLiteral("Image3"), 0)->pixmap().isNull());
    screenshot(river, QStringLiteral("Syo_M_Genti2_1.png"));
    river->Command1(0)->click();
    auto* riffles = FindOpenForm(QStringLiteral("Syo_Suikei1"));
    ASSERT_NE(qobject_cast<Syo_Suikei1*>(riffles), nullptr);
    riffles->close();
    river->close();

    // Switches the edition in place, without a second openBaseMap, so the dam menu is shown over
    // the project already open. The river menu is closed by then.
    AppConfig.Systemflag = 1;
    auto* dam = show<Syo_M_Genti2_1_Dam>(kStageField);
    EXPECT_EQ(dam->windowTitle(), QStringLiteral("水域(河川)調査メニュー"));
    screenshot(dam, QStringLiteral("Syo_M_Genti2_1_Dam.png"));
    // Button order is not form order: buttons 0 and 1 open Syo_Suikei4 and Syo_Suikei5, buttons 2
    // and 3 open Syo_Suikei2 and Syo_Suikei3.
    const std::vector<std::pair<int, QString>> opens = {
        {0, QStringLiteral("Syo_Suikei4")}, {1, QStringLiteral("Syo_Suikei5")}, {2, QStringLiteral("Syo_Suikei2")}, {3, QStringLiteral("Syo_Suikei3")}};
    for (const auto& [button, name] : opens) {
        dam->Command1(button)->click();
        QWidget* f = FindOpenForm(name);
        // The cast goes to the common base class, so one loop serves four different forms. It has
        // to be an ASSERT because f is used on the next line.
        ASSERT_NE(qobject_cast<BaseMapListForm*>(f), nullptr) << name.toStdString();
        f->close();
        // click() does nothing on a disabled button, so a menu left disabled here would make the
        // next pass find no form.
        EXPECT_TRUE(dam->isEnabled());
    }
    dam->Command1(4)->click();  // 終了
    EXPECT_FALSE(dam->isVisible());
}

// The masters whose flags and order the lists rely on, as shipped.
TEST_F(BaseMapMenuTest, ShippedMastersOfTheLists)
{
    // Collects names in master order. The lists count from 1 and UBound is the last index, so
    // element 0 is skipped. An empty string from pick leaves the entry out, which is how the flag
    // filters work; it also means that an entry without a name is not counted in the sizes below.
    auto names = [](const auto& list, auto pick) {
        QStringList out;
        for (int i = 1; i <= UBound(list); ++i)
            if (auto n = pick(list[static_cast<size_t>(i)]); !n.isEmpty()) out << n;
        return out;
    };
    const auto& env = MasterCacheLists.調査対象環境区分マスタ;
    // Compares whole lists, so a changed flag, a renamed entry or a different order each fail.
    EXPECT_EQ(names(env, [](const TargetEnvironmentRecord& r) { return r.利用_基図 ? r.水域環境区分 : QString(); }),
              (QStringList{QStringLiteral("瀬"), QStringLiteral("淵"), QStringLiteral("湧水"), QStringLiteral("ワンド・たまり"), QStringLiteral("湛水域"),
                           QStringLiteral("干潟")}));
    // The riverbed types of the base map come first in their master.
    const auto& bed = MasterCacheLists.水域環境区分河床型マスタ;
    // Turns false at the first unflagged entry and stays so. With flags 1, 1, 0, 1 it drops at
    // entry 3, and entry 4 then fails.
    bool flaggedRun = true;
    for (int i = 1; i <= UBound(bed); ++i) {
        if (!bed[static_cast<size_t>(i)].利用_基図) flaggedRun = false;
        else EXPECT_TRUE(flaggedRun) << "flagged entry after an unflagged one: " << i;
    }
    EXPECT_EQ(names(bed, [](const WaterAreaBedRecord& r) { return r.利用_基図 ? r.水域環境河床型 : QString(); }).size(), 7);
    auto plain = [&](const std::vector<MasterCodeRecord>& list) { return names(list, [](const MasterCodeRecord& r) { return r.Name; }); };
    EXPECT_EQ(plain(MasterCacheLists.礫の状態マスタ),
              (QStringList{QStringLiteral("浮き石"), QStringLiteral("はまり石"), QStringLiteral("沈み石"), QStringLiteral("その他")}));
    EXPECT_EQ(plain(MasterCacheLists.水際の勾配マスタ).size(), 5);
    EXPECT_EQ(plain(MasterCacheLists.水際部の状況区分_基質マスタ).size(), 6);
    EXPECT_EQ(plain(MasterCacheLists.水際部の状況区分_植生マスタ).size(), 4);
    // value(0) gives an empty string when the list is empty, so an empty master fails the
    // comparison instead of stopping the run.
    EXPECT_EQ(plain(MasterCacheLists.水際部マスタ).value(0), QStringLiteral("高水護岸"));
    int revetments = 0, groynes = 0;
    for (int i = 1; i <= UBound(MasterCacheLists.護岸水制種別マスタ); ++i) {
        const RevetmentKindRecord& r = MasterCacheLists.護岸水制種別マスタ[static_cast<size_t>(i)];
        // The two flags of a kind must differ, so no kind may be both revetment and groyne, or
        // neither. The tallies of 7 and 5 therefore cover 12 kinds between them.
        EXPECT_NE(r.護岸, r.水制) << r.種別.toStdString();
        revetments += r.護岸;
        groynes += r.水制;
    }
    EXPECT_EQ(revetments, 7);
    EXPECT_EQ(groynes, 5);
    // UBound counts entries whether or not they have a name, unlike the sizes taken through
    // names().
    EXPECT_EQ(UBound(MasterCacheLists.河川横断工作物分類マスタ), 8);
    EXPECT_EQ(UBound(MasterCacheLists.調査者区分マスタ), 3);
}

// The registry numbers the staff rows and the report sheets read.
TEST_F(BaseMapMenuTest, RegistryRowsOfTheListTables)
{
    // Each list table and its _回 header table have a number of their own, and the pairs follow no
    // fixed offset: 3071 goes with 3076, 3072 with 3075. The sample survey test repeats the list
    // numbers as literals when it looks for staff rows.
    const std::vector<std::pair<int, QString>> rowsOf = {
        {3070, QStringLiteral("T_植物水域調査_早瀬淵干潟")},       {3071, QStringLiteral("T_植物水域調査_止水域湧水")},
        {3072, QStringLiteral("T_植物水域調査_流入支川等")},       {3073, QStringLiteral("T_植物構造物調査_護岸等")},
        {3074, QStringLiteral("T_植物構造物調査_河川横断工作物")}, {3064, QStringLiteral("T_植物水域調査_河床型")},
        {3065, QStringLiteral("T_植物水域調査_水辺環境")},         {3060, QStringLiteral("T_植物構造物調査_観測所")},
        {3053, QStringLiteral("T_植物水域調査_早瀬淵干潟_回")},    {3076, QStringLiteral("T_植物水域調査_止水域湧水_回")},
        {3075, QStringLiteral("T_植物水域調査_流入支川等_回")},    {3066, QStringLiteral("T_植物水域調査_河床型_回")},
        {3067, QStringLiteral("T_植物水域調査_水辺環境_回")},      {3062, QStringLiteral("T_植物構造物調査_護岸等_回")},
        {3063, QStringLiteral("T_植物構造物調査_河川横断工作物_回")}};
    for (const auto& [number, table] : rowsOf) EXPECT_EQ(tableNo(table), number) << table.toStdString();
}

}  // namespace
}  // namespace fendle::test
