// The fish windows' measurements as a surveyor leaves them empty or types 0,
// in both editions over the sample survey: the spot's boxes (水深, 水温,
// 流速1 and, in the dam edition, 気温), a result row's lengths, and the dam
// edition's lake round (気温, 水深, 透明度, pH and the profile's 水深 and 水温).
// Left empty: stored Null, shown empty, saved again Null; a typed 0: stored 0.

#include "entry/fish/FishLakeRoundForm.h"
#include "entry/fish/FishResultForm.h"
#include "entry/fish/FishSpotForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/MeasuredEntries.h"
#include "support/SampleWindowsFixture.h"

namespace fendle::test {
namespace {

// Builds a list of measurements for the fish windows and hands it to one walk that checks them
// all. Each record ties a way to reach a box or grid cell to the table column and row where its
// value is stored. The builders only assemble data: their lambdas run later, against the window
// they are given. Box and cell accessors cast without a null test, so they rely on getting the
// window type their own select accepts.
class FishMeasurementsTest : public SampleWindowsTest {};

std::vector<MeasuredEntry> SpotEntries(bool dam)
{
    // The single ? takes the 業務コード; the other keys are fixed to spot 1-1-1 and must agree with
    // FindRow(1, 1, 1) below, or the window and the query would look at different spots.
    const QString from = QStringLiteral("FROM T_魚類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = 1");
    // A widget of another type casts to null and gives row 0, so a wrong window and a spot that
    // isn't found both return false before f is dereferenced.
    const auto select = [](QWidget* w) {
        auto* f = qobject_cast<Gyo_G_Kasyo*>(w);
        const int row = f ? f->FindRow(1, 1, 1) : 0;
        if (row < 1) return false;
        f->SS_Kasyo->SetActiveCell(4, row);
        return true;
    };
    // Edits a text box outside the measured ones, so the record changes while the measurement
    // itself is left alone.
    const auto touch = [](QWidget* w) { TypeBox(qobject_cast<Gyo_G_Kasyo*>(w)->Text1, QStringLiteral("再測定なし")); };
    // Turns a pointer to member into an accessor. The inner lambda captures it by value because it
    // outlives this call.
    const auto box = [](NumberEdit* Gyo_G_Kasyo::*member) {
        return [member](QWidget* w) -> QLineEdit* { return qobject_cast<Gyo_G_Kasyo*>(w)->*member; };
    };
    // Box entries leave the grid accessor empty with column and row at 0; grid entries do the
    // reverse.
    std::vector<MeasuredEntry> out = {
        {QStringLiteral("spot 水深"), QStringLiteral("Gyo_G_Kasyo"), 2, select, box(&Gyo_G_Kasyo::ImNumber5), {}, 0, 0, -1, touch,
         QStringLiteral("水深"), from, QStringLiteral("0.0")},
        {QStringLiteral("spot 水温"), QStringLiteral("Gyo_G_Kasyo"), 2, select, box(&Gyo_G_Kasyo::ImNumber6), {}, 0, 0, -1, touch,
         QStringLiteral("水温"), from, QStringLiteral("0.0")},
        {QStringLiteral("spot 流速1"), QStringLiteral("Gyo_G_Kasyo"), 2, select, box(&Gyo_G_Kasyo::imRyusoku1), {}, 0, 0, -1, touch,
         QStringLiteral("流速1"), from, QStringLiteral("0.0")},
    };
    if (dam)
        out.push_back({QStringLiteral("spot 気温"), QStringLiteral("Gyo_G_Kasyo"), 2, select, box(&Gyo_G_Kasyo::ImNumber1), {}, 0, 0, -1, touch,
                       QStringLiteral("気温"), from, QStringLiteral("0.0")});
    return out;
}

// The lengths of the first species row of spot 1-1-1's first method.
std::vector<MeasuredEntry> ResultEntries(bool dam)
{
    // The window side uses grid row 1 while the query goes by species name, so this name must be
    // the one in row 1 for each edition's sample.
    const QString name = dam ? QStringLiteral("ヤマメ") : QStringLiteral("アユ");
    // Results are keyed by 調査設定ID, so the subquery finds it from the spot. The name is spliced in
    // as a literal, which keeps one ? as in the other clauses.
    const QString from = QStringLiteral("FROM T_魚類調査結果 WHERE 種名 = '") + name +
                         QStringLiteral("' AND 調査設定ID = (SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ? AND 調査地区 = 1 "
                                        "AND 調査回 = 1 AND 箇所番号 = 1)");
    const auto select = [](QWidget* w) {
        auto* f = qobject_cast<Gyo_G_Kekka*>(w);
        const int row = f ? f->FindUnit(1, 1, 1) : 0;
        if (row < 1) return false;
        f->SS_Kasyo->SetActiveCell(Gyo_G_Kekka::UnitNumber, row);
        return true;
    };
    const auto grid = [](QWidget* w) -> SpreadGrid* { return qobject_cast<Gyo_G_Kekka*>(w)->vaSpread1; };
    // The remark goes into row 1, the same row as the measured lengths, so both belong to one
    // result record.
    const auto touch = [](QWidget* w) { TypeCell(qobject_cast<Gyo_G_Kekka*>(w)->vaSpread1, Gyo_G_Kekka::ColRemarks, 1, QStringLiteral("計測済み")); };
    return {{QStringLiteral("result 最大長"), QStringLiteral("Gyo_G_Kekka"), 3, select, {}, grid, Gyo_G_Kekka::ColMaxLength, 1, -1, touch,
             QStringLiteral("最大長"), from, QStringLiteral("0.0")},
            {QStringLiteral("result 最小長"), QStringLiteral("Gyo_G_Kekka"), 3, select, {}, grid, Gyo_G_Kekka::ColMinLength, 1, -1, touch,
             QStringLiteral("最小長"), from, QStringLiteral("0.0")}};
}

// Lake round 2-1 and the first point of its profile.
std::vector<MeasuredEntry> LakeRoundEntries()
{
    const QString from = QStringLiteral("FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1");
    // 整列番号 = 1 has to match grid row 1 used by the two profile entries.
    const QString point = QStringLiteral("FROM T_魚類調査回状況 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 AND 整列番号 = 1");
    const auto select = [](QWidget* w) {
        auto* f = qobject_cast<Gyo_G_Kai_Dam*>(w);
        const int row = f ? f->FindRow(2, 1) : 0;
        if (row < 1) return false;
        f->SS_Kai->SetActiveCell(3, row);
        return true;
    };
    const auto touch = [](QWidget* w) { TypeBox(qobject_cast<Gyo_G_Kai_Dam*>(w)->Text1, QStringLiteral("刺網は夕方設置")); };
    const auto box = [](NumberEdit* Gyo_G_Kai_Dam::*member) {
        return [member](QWidget* w) -> QLineEdit* { return qobject_cast<Gyo_G_Kai_Dam*>(w)->*member; };
    };
    const auto profile = [](QWidget* w) -> SpreadGrid* { return qobject_cast<Gyo_G_Kai_Dam*>(w)->vaSpread1; };
    const QString name = QStringLiteral("Gyo_G_Kai_Dam");
    // The first four entries read boxes stored with the round; the last two read profile cells
    // stored in the point's table. All six share the touch on the round's own text box.
    return {{QStringLiteral("lake 気温"), name, 15, select, box(&Gyo_G_Kai_Dam::ImNumber6), {}, 0, 0, -1, touch, QStringLiteral("気温"), from,
             QStringLiteral("0.0")},
            {QStringLiteral("lake 水深"), name, 15, select, box(&Gyo_G_Kai_Dam::ImNumber1), {}, 0, 0, -1, touch, QStringLiteral("水深"), from,
             QStringLiteral("0.0")},
            {QStringLiteral("lake 透明度"), name, 15, select, box(&Gyo_G_Kai_Dam::imNumber3), {}, 0, 0, -1, touch, QStringLiteral("透明度"), from,
             QStringLiteral("0.0")},
            {QStringLiteral("lake pH"), name, 15, select, box(&Gyo_G_Kai_Dam::imNumber4), {}, 0, 0, -1, touch, QStringLiteral("pH"), from,
             QStringLiteral("0.0")},
            {QStringLiteral("profile 水深"), name, 15, select, {}, profile, TemperatureProfileGrid::ColDepth, 1, -1, touch, QStringLiteral("水深"),
             point, QStringLiteral("0")},
            {QStringLiteral("profile 水温"), name, 15, select, {}, profile, TemperatureProfileGrid::ColTemperature, 1, -1, touch,
             QStringLiteral("水温"), point, QStringLiteral("0")}};
}

// Runs once per edition: river checks 3 + 2 = 5 entries, dam 4 + 2 + 6 = 12.
TEST_P(FishMeasurementsTest, EmptyBoxesAndCellsStayNullAndATypedZeroStaysZero)
{
    LoadProgram();
    MeasuredEntryWalk walk(db->input(), db->survey().project(1).code, dam() ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti"));
    // A failed assertion leaves the test here, since the entries need an open project to work on.
    ASSERT_TRUE(walk.openProject(dam()));
    std::vector<MeasuredEntry> entries = SpotEntries(dam());
    for (MeasuredEntry& e : ResultEntries(dam())) entries.push_back(e);
    if (dam())
        for (MeasuredEntry& e : LakeRoundEntries()) entries.push_back(e);
    walk.check(entries);
}

// The suffix comes from the edition's name, which must be unique and hold only characters
// GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Editions, FishMeasurementsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const testing::TestParamInfo<SampleEdition>& i) { return SampleEditionName(i.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
