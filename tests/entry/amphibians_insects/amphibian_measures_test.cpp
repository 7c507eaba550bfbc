// The measurement boxes and cells of the amphibian and insect forms left
// empty and given 0, through save, reopening and a second save: the trap
// round's setting and visit temperatures, the field-sign and insect round
// temperature, the districts' gradient and water-body areas, the traps
// recovered of a trap placement and of a pitfall collection, and the trap
// results' fore-foot size and body measurements.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/AmphibianDistrictForm.h"
#include "entry/amphibians_insects/AmphibianPlacementForm.h"
#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "entry/amphibians_insects/AmphibianRoundForm.h"
#include "entry/amphibians_insects/InsectCollectionForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/EmptyMeasures.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::BoxEntry;
using fendle::test::BoxText;
using fendle::test::CellEntry;
using fendle::test::CellText;
using fendle::test::MeasureCase;
using fendle::test::MeasureForm;

namespace {

// A test stores its rows, then hands a window and a list of measurements to
// CheckEmptyAndZeroMeasures. The window is described by formOf, which wraps how it is opened and
// which unrelated cell or box is typed into. Each MeasureCase ties a column name and a sample
// value to callbacks that type the value, read it back from the screen and read it back from the
// database. Because these are callbacks taking the window as an argument, the same case works on a
// window opened anew. The rows they refer to have to be stored before the check starts.
class AmphibianMeasureTest : public fendle::test::AmphibianFixture {
protected:
    // The base SetUp comes first because the insert at the end goes through the base fixture's
    // database.
    void SetUp() override
    {
        AmphibianFixture::SetUp();
        // Element 0 is left empty and the river sits at index 1, the way the cached master lists
        // in these tests are read from 1 to UBound. Its code 100 is the one storedDistrict writes
        // into 河川コード.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        // Section code 1 of river 100 is what storedDistrict puts into 河川環境縦断区分, so a stored
        // district names a section that exists for the project.
        exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 区分コード, 環境区分, 河川コード, 整列番号) VALUES (?, 1, '上流区間', 100, 1)"), {Value(kProject)});
    }
    // The form of the window class, opened as its menu does; a save presses
    // 保存, touch types into the notes box or cell the form has.
    template <class Form>
    MeasureForm formOf(bool dam, std::function<void(Form*)> touch)
    {
        // The window is opened inside a lambda and not here, so the check can open it again after
        // a save. The lambda keeps a pointer to the fixture, so the returned form description must
        // not outlive the test.
        return fendle::test::FormMeasures<Form>([this, dam]() -> QWidget* { return open<Form>(dam); }, std::move(touch));
    }
    // Returns a reader, not a value: the query runs at each call and so sees what the latest save
    // wrote. The strings are captured by copy because the arguments are usually temporaries. The
    // condition has to contain exactly one question mark, which takes the project number, and
    // should match a single row so that the value read is not ambiguous.
    std::function<Value()> column(const QString& table, const QString& name, const QString& where = QStringLiteral("業務コード = ?"))
    {
        return [this, table, name, where] {
            return scalar(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") + where, {Value(kProject)});
        };
    }
    // Turns a pointer to a grid member into a lookup that works on whatever window is passed in,
    // including a reopened one. The cast is unchecked, so the result may only be used with windows
    // of the class it was made for. Grid is its own parameter so that a member declared as a class
    // derived from SpreadGrid is accepted too.
    template <class Form, class Grid>
    static std::function<SpreadGrid*(QWidget*)> grid(Grid* Form::*member)
    {
        return [member](QWidget* w) -> SpreadGrid* { return static_cast<Form*>(w)->*member; };
    }
    // Stores district 1 with three water bodies ticked (-1 is ticked, 0 is not) and their areas
    // left Null. The ticks matter: an unticked body shows no area, so the area cases of
    // districtCases would have nothing to test without them.
    void storedDistrict(const QString& table)
    {
        exec(QStringLiteral("INSERT INTO ") + table +
                 QStringLiteral(" (業務コード, 調査地区, 地区番号, 地区名, 河川コード, 河川環境縦断区分, 堤外池の有無, 堤外ワンドの有無2, 堤外湧水の有無) "
                                "VALUES (?, 1, 'D-1', '地区1', 100, 1, -1, -1, -1)"),
             {Value(kProject)});
    }
    // One list serves both the amphibian and the insect district window, because the boxes are
    // reached through their common base AmphibianDistrictForm and the column names are the same in
    // both tables. The ImNumber5 entries used, 0, 2 and 4, are the pond, the spring and the second
    // wando, the bodies that storedDistrict ticks.
    std::vector<MeasureCase> districtCases(const QString& table)
    {
        // Adapts a lookup written for the district form to the QWidget argument the checker
        // passes. It holds only while the windows given to these cases derive from
        // AmphibianDistrictForm.
        const auto box = [](std::function<QLineEdit*(AmphibianDistrictForm*)> b) {
            return [b](QWidget* w) -> QLineEdit* { return b(static_cast<AmphibianDistrictForm*>(w)); };
        };
        const auto gradient = box([](AmphibianDistrictForm* f) { return f->ImNumber2; });
        const auto pond = box([](AmphibianDistrictForm* f) { return f->ImNumber5[0]; });
        const auto spring = box([](AmphibianDistrictForm* f) { return f->ImNumber5[2]; });
        const auto wando2 = box([](AmphibianDistrictForm* f) { return f->ImNumber5[4]; });
        return {{QStringLiteral("河床勾配"), QStringLiteral("800"), BoxEntry(gradient), BoxText(gradient), column(table, QStringLiteral("河床勾配"))},
                {QStringLiteral("堤外池の面積"), QStringLiteral("250"), BoxEntry(pond), BoxText(pond), column(table, QStringLiteral("堤外池の面積"))},
                {QStringLiteral("堤外湧水の面積"), QStringLiteral("3"), BoxEntry(spring), BoxText(spring), column(table, QStringLiteral("堤外湧水の面積"))},
                {QStringLiteral("堤外ワンドの面積2"), QStringLiteral("40"), BoxEntry(wando2), BoxText(wando2),
                 column(table, QStringLiteral("堤外ワンドの面積2"))}};
    }
};

TEST_F(AmphibianMeasureTest, TheTrapRoundTemperaturesOfTheSettingAndEveryVisit)
{
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    period(QStringLiteral("T_両爬哺時期設定"), 1, 1);
    // The setting and the three visits are given dates so that no status row is otherwise blank. A
    // temperature of 0 on a row showing nothing else is displayed as empty, which would defeat the
    // zero check here.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, 設置年月日, 見回り年月日1, 見回り年月日2, "
                        "見回り年月日3) VALUES (?, 1, 1, 1, '2026/06/01', '2026/06/01', '2026/06/02', '2026/06/03', '2026/06/04')"),
         {Value(kProject)});
    const auto ss = grid(&Ryo_Kai_T::SS);
    std::vector<MeasureCase> cases;
    const QString names[4] = {QStringLiteral("設置気温"), QStringLiteral("見回り気温1"), QStringLiteral("見回り気温2"), QStringLiteral("見回り気温3")};
    // Grid row 1 is the setting and rows 2 to 4 are visits 1 to 3, so row 3 pairs with names[2],
    // 見回り気温2. Column 6 is the temperature.
    for (int row = 1; row <= 4; ++row)
        cases.push_back({names[row - 1], QStringLiteral("18.5"), CellEntry(ss, 6, row), CellText(ss, 6, row),
                         column(QStringLiteral("T_両爬哺調査回T"), names[row - 1])});
    // Both editions run over the same stored round, so the second one starts from whatever the
    // first one saved last.
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam);
        fendle::test::CheckEmptyAndZeroMeasures(formOf<Ryo_Kai_T>(dam, [](Ryo_Kai_T* f) { fendle::test::TypeBox(f->Text1, QStringLiteral("再保存")); }),
                                                cases);
    }
}

// A temperature of 0 shows empty only on a status row that shows nothing
// else (the 0 older saves wrote into a row nobody filled), as the trap sheet
// prints it: a weather or wind code the master does not list shows no
// choice, so it does not make the row filled.
TEST_F(AmphibianMeasureTest, AnOldSavesZeroTemperatureShowsEmptyOnlyOnARowShowingNothingElse)
{
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    period(QStringLiteral("T_両爬哺時期設定"), 1, 1);
    const int32_t unlisted = 50;
    // The two assertions keep the test honest: should a master ever list code 50, the test stops
    // here instead of failing later for an unclear reason.
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM 天候マスタ WHERE 天候コード = ?"), {Value(static_cast<int>(unlisted))}), 0);
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM 風の状況マスタ WHERE 風の状況コード = ?"), {Value(static_cast<int>(unlisted))}), 0);
    // 設置: nothing else; 見回り1: an unlisted weather code; 見回り2: an
    // unlisted wind code; 見回り3: a listed weather.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, 設置気温, "
                        "見回り天候コード1, 見回り気温1, 見回り風の状況コード2, 見回り気温2, 見回り天候コード3, 見回り気温3) "
                        "VALUES (?, 1, 1, 1, '2026/06/01', 0, ?, 0, ?, 0, 2, 0)"),
         {Value(kProject), Value(static_cast<int>(unlisted)), Value(static_cast<int>(unlisted))});
    // Opening is enough for this test. Nothing is saved, so the second edition reads the same
    // stored zeros as the first.
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam);
        auto* f = open<Ryo_Kai_T>(dam);
        ASSERT_NE(f, nullptr);
        // Columns 4, 5 and 6 are weather, wind and temperature. Row 3, for example, holds an
        // unlisted wind code and a stored 0: the code shows no text, the row counts as blank and
        // the 0 is expected as an empty cell. Row 4 shows 晴れ, so its 0 stays visible.
        const struct {
            int row;
            QString weather, temperature;
        } rows[] = {{1, QString(), QString()}, {2, QString(), QString()}, {3, QString(), QString()}, {4, QStringLiteral("晴れ"), QStringLiteral("0")}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.row);
            EXPECT_EQ(f->SS->GetText(4, r.row), r.weather);
            EXPECT_EQ(f->SS->GetText(5, r.row), QString());
            EXPECT_EQ(f->SS->GetText(6, r.row), r.temperature);
        }
        f->close();
        delete f;
    }
}

TEST_F(AmphibianMeasureTest, TheFieldSignAndInsectRoundTemperature)
{
    // The group number is also used as the district number, so group 6 works on district 6 of the
    // insect tables and the two passes share no rows.
    for (int group : {5, 6}) {
        SCOPED_TRACE(group);
        openProject(group);
        const QString rounds = group == 5 ? QStringLiteral("T_両爬哺調査回F") : QStringLiteral("T_昆虫調査回");
        district(group == 5 ? QStringLiteral("T_両爬哺調査地区") : QStringLiteral("T_昆虫調査地区"), group);
        period(AmphibianPeriodTable(group), 1, 1);
        // Both markers are replaced together so that columns and values stay equal in number. For
        // group 5 the list gains GISリンクキー and the values gain 'DHR0001'; for group 6 both markers
        // become empty.
        exec(QStringLiteral("INSERT INTO ") + rounds +
                 QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1%1) VALUES (?, ?, 1, 1, '2026/06/01'%2)")
                     .arg(group == 5 ? QStringLiteral(", GISリンクキー") : QString(), group == 5 ? QStringLiteral(", 'DHR0001'") : QString()),
             {Value(kProject), Value(group)});
        // The temperature box belongs to the base AmphibianRoundForm, so one lookup serves the
        // field-sign and the insect window.
        const auto box = [](QWidget* w) -> QLineEdit* { return static_cast<AmphibianRoundForm*>(w)->ImNumber2; };
        // The sample is negative and has a decimal, as a temperature may be, so a lost sign or
        // fraction would show.
        const MeasureCase c{QStringLiteral("気温"), QStringLiteral("-3.5"), BoxEntry(box), BoxText(box), column(rounds, QStringLiteral("気温"))};
        const auto notes = [](AmphibianRoundForm* f) { fendle::test::TypeBox(f->Text1, QStringLiteral("再保存")); };
        // The field-sign temperature is shown in the dam edition only; the insects' in both.
        if (group == 5) {
            fendle::test::CheckEmptyAndZeroMeasures(formOf<Ryo_Kai_F>(true, notes), {c});
        } else {
            for (bool dam : {false, true}) fendle::test::CheckEmptyAndZeroMeasures(formOf<Kon_G_Kai>(dam, notes), {c});
        }
    }
}

TEST_F(AmphibianMeasureTest, TheDistrictGradientAndTheAreasOfTickedWaterBodies)
{
    // The district name is the unrelated edit here. It is typed through the base form, so the same
    // lambda fits both district windows.
    const auto notes = [](AmphibianDistrictForm* f) { fendle::test::TypeBox(f->Text4, QStringLiteral("地区名再保存")); };
    storedDistrict(QStringLiteral("T_両爬哺調査地区"));
    fendle::test::CheckEmptyAndZeroMeasures(formOf<Ryo_G_Tiku>(false, notes), districtCases(QStringLiteral("T_両爬哺調査地区")));
    // The project number stays the same and only the survey group changes, which is why the insect
    // district can be stored with the same kProject.
    openProject(6);
    storedDistrict(QStringLiteral("T_昆虫調査地区"));
    fendle::test::CheckEmptyAndZeroMeasures(formOf<Kon_G_Tiku>(false, notes), districtCases(QStringLiteral("T_昆虫調査地区")));
}

TEST_F(AmphibianMeasureTest, AnUntickedWaterBodyHasNoArea)
{
    storedDistrict(QStringLiteral("T_両爬哺調査地区"));
    // The area is written straight into the table so that the form has a stored value to show and
    // then to give up. No condition is needed, as the table holds one district.
    exec(QStringLiteral("UPDATE T_両爬哺調査地区 SET 堤外池の面積 = 250"));
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Tiku>(false);
    EXPECT_EQ(f->ImNumber5[0]->text(), QStringLiteral("250"));
    EXPECT_TRUE(f->ImNumber5[1]->text().isEmpty());  // not ticked: no area, not "0"
    // Unticking empties the area box at once, before any save. The save then has to carry both
    // changes: the flag goes to 0 and the area to Null.
    f->Check2[0]->setChecked(false);
    EXPECT_TRUE(f->ImNumber5[0]->text().isEmpty());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // A message here would mean the save was refused. Its text is printed only if there is one,
    // since last() needs at least one recorded box.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The stored 250 must be gone, and as Null rather than 0: the body has no area, which differs
    // from an area of zero.
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 堤外池の面積 FROM T_両爬哺調査地区")).isNull());
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 堤外池の有無 FROM T_両爬哺調査地区"))), 0);
    f->close();
    delete f;
}

TEST_F(AmphibianMeasureTest, TheTrapsRecoveredOfAPlacementAndOfAPitfallCollection)
{
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    // A placement hangs on a setting, and the setting's number is made by the database. The next
    // insert therefore selects 調査設定ID from the table instead of naming it, which works because
    // this is the one setting stored.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID, GISリンクキー, トラップ箇所番号, トラップ種類コード, 設置環境, 設置数, 回収数) "
                        "SELECT 調査設定ID, 'RHT0001', 1, 1, 1, 10, 10 FROM T_両爬哺調査設定"));
    const auto placements = grid(&Ryo_G_Syurui::vaSpread1);
    fendle::test::CheckEmptyAndZeroMeasures(
        formOf<Ryo_G_Syurui>(false, [](Ryo_G_Syurui* f) { fendle::test::TypeCell(f->vaSpread1, Ryo_G_Syurui::ColBait, 1, QStringLiteral("ピーナッツ")); }),
        {{QStringLiteral("回収数"), QStringLiteral("7"), CellEntry(placements, Ryo_G_Syurui::ColCollected, 1),
          CellText(placements, Ryo_G_Syurui::ColCollected, 1), [this] { return scalar(QStringLiteral("SELECT 回収数 FROM T_両爬哺調査種類T")); }}});

    openProject(6);
    district(QStringLiteral("T_昆虫調査地区"), 1);
    exec(QStringLiteral("INSERT INTO T_昆虫調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    // The code of the pitfall method is looked up by its name in the master, so the test does not
    // depend on the number. -1 stands for not found, and the assertion stops the test before a row
    // with that code is stored.
    int32_t pitfall = -1;
    for (int i = 1; i <= UBound(MasterCacheLists.採集方法マスタ); ++i)
        if (MasterCacheLists.採集方法マスタ[i].採集方法 == Kon_G_Hohou::kPitfall) pitfall = MasterCacheLists.採集方法マスタ[i].採集方法コード;
    ASSERT_NE(pitfall, -1);
    // The plant community takes the first entry of its master, so the stored row names a code the
    // form's list can offer.
    exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, GISリンクキー, 採集方法コード, 箇所番号, 調査年月日1, 群落コード, "
                        "回収個数, 整列番号) VALUES (?, 1, 1, 1, 'RKS0001', ?, 1, '2026-05-11', ?, 20, 1)"),
         {Value(kProject), Value(static_cast<int>(pitfall)), Value(static_cast<int>(MasterCacheLists.植生基本分類マスタ[1].植生基本分類コード))});
    const auto collections = grid(&Kon_G_Hohou::vaSpread1);
    fendle::test::CheckEmptyAndZeroMeasures(
        formOf<Kon_G_Hohou>(false, [](Kon_G_Hohou* f) { fendle::test::TypeCell(f->vaSpread1, Kon_G_Hohou::ColRemarks, 1, QStringLiteral("再保存")); }),
        {{QStringLiteral("回収個数"), QStringLiteral("18"), CellEntry(collections, Kon_G_Hohou::ColTraps, 1), CellText(collections, Kon_G_Hohou::ColTraps, 1),
          [this] { return scalar(QStringLiteral("SELECT 回収個数 FROM T_昆虫調査採集")); }}});
}

TEST_F(AmphibianMeasureTest, TheTrapResultMeasurements)
{
    district(QStringLiteral("T_両爬哺調査地区"), 1);
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID, GISリンクキー, トラップ箇所番号, トラップ種類コード, 設置環境, 設置数, 回収数) "
                        "SELECT 調査設定ID, 'RHT0001', 1, 1, 1, 10, 10 FROM T_両爬哺調査設定"));
    // The result takes both its setting and its placement number from the stored placement, so the
    // two always agree and the form finds the row under that trap unit.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果T (調査設定ID, 設置場所ID, 種名, 両爬哺分類コード, 性別コード, 写真の有無, 標本の有無, GISリンクキー, 入力順1) "
                        "SELECT 調査設定ID, 設置場所ID, 'アカネズミ', 3, 0, 0, 0, 'RHT0001', 1 FROM T_両爬哺調査種類T"));
    const auto results = grid(&Ryo_G_Kekka_T::vaSpread1);
    std::vector<MeasureCase> cases;
    const std::pair<int, QString> columns[] = {{Ryo_G_Kekka_T::ColHeadBody, QStringLiteral("頭胴長")},
                                               {Ryo_G_Kekka_T::ColWeight, QStringLiteral("体重")},
                                               {Ryo_G_Kekka_T::ColForeLength, QStringLiteral("前趾長")},
                                               {Ryo_G_Kekka_T::ColForeWidth, QStringLiteral("前趾幅")}};
    // The reader is given its own copy of the name. A structured binding cannot be captured
    // plainly in C++17, and the callback runs after the loop has ended. One result row is stored,
    // so the query needs no condition.
    for (const auto& [col, name] : columns)
        cases.push_back({name, QStringLiteral("12.5"), CellEntry(results, col, 1), CellText(results, col, 1),
                         [this, name = name] { return scalar(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM T_両爬哺調査結果T")); }});
    fendle::test::CheckEmptyAndZeroMeasures(
        formOf<Ryo_G_Kekka_T>(false, [](Ryo_G_Kekka_T* f) { fendle::test::TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColRemarks, 1, QStringLiteral("再保存")); }),
        cases);
}

}  // namespace
