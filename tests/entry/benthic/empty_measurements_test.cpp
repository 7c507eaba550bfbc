// The benthic and plankton windows' measurements as a surveyor leaves them
// empty or types 0, over the sample survey: the river-type round (水温 and
// 電気伝導度 in the river edition, 水温 and 気温 in the dam edition), the lake round
// (every box and the profile's first point), the category grids (a quadrat's
// or fixed point's flow, depth and weight, a qualitative row's area),
// and the plankton round (気温, 貯水位, the surface water quality) and
// collection (試料採取量). Left empty: stored Null, shown empty, saved again
// Null; a typed 0: stored 0.

#include "entry/benthic/BenthicRoundForm.h"
#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/PlanktonMethodForm.h"
#include "entry/benthic/PlanktonRoundForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/MeasuredEntries.h"
#include "support/SampleWindowsFixture.h"

namespace fendle::test {
namespace {

class BenthicMeasurementsTest : public SampleWindowsTest {};

template <class Form>
std::function<bool(QWidget*)> roundOf(int32_t district, int32_t round)
{
    return [district, round](QWidget* w) {
        auto* f = qobject_cast<Form*>(w);
        const int row = f ? f->FindRow(district, round) : 0;
        if (row < 1) return false;
        f->SS_Kai->SetActiveCell(3, row);
        return true;
    };
}

std::vector<MeasuredEntry> RoundEntries(bool dam)
{
    const auto touch = [](QWidget* w) { TypeBox(qobject_cast<Tei_G_Kai*>(w)->Text1, QStringLiteral("再保存")); };
    const auto box = [](NumberEdit* Tei_G_Kai::*member) {
        return [member](QWidget* w) -> QLineEdit* { return qobject_cast<Tei_G_Kai*>(w)->*member; };
    };
    const QString name = QStringLiteral("Tei_G_Kai");
    if (dam) {
        // The river-type district of the dam edition: round 2-1 shows 気温.
        const QString from = QStringLiteral("FROM T_底生調査回 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1");
        return {{QStringLiteral("river-type round 水温"), name, 1, roundOf<Tei_G_Kai>(2, 1), box(&Tei_G_Kai::ImNumber1), {}, 0, 0, -1, touch,
                 QStringLiteral("水温"), from, QStringLiteral("0.0")},
                {QStringLiteral("river-type round 気温"), name, 1, roundOf<Tei_G_Kai>(2, 1), box(&Tei_G_Kai::ImNumber6), {}, 0, 0, -1, touch,
                 QStringLiteral("気温"), from, QStringLiteral("0.0")}};
    }
    const QString from = QStringLiteral("FROM T_底生調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1");
    return {{QStringLiteral("round 水温"), name, 1, roundOf<Tei_G_Kai>(1, 1), box(&Tei_G_Kai::ImNumber1), {}, 0, 0, -1, touch,
             QStringLiteral("水温"), from, QStringLiteral("0.0")},
            {QStringLiteral("round 電気伝導度"), name, 1, roundOf<Tei_G_Kai>(1, 1), box(&Tei_G_Kai::ImNumber2), {}, 0, 0, -1, touch,
             QStringLiteral("電気伝導度"), from, QStringLiteral("0.0")}};
}

// Lake round 1-1 and the first point of its profile (dam edition).
std::vector<MeasuredEntry> LakeRoundEntries()
{
    const QString from = QStringLiteral("FROM T_底生調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1");
    const QString point = QStringLiteral("FROM T_底生調査回状況 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 整列番号 = 1");
    const auto touch = [](QWidget* w) { TypeBox(qobject_cast<Tei_G_Kai*>(w)->Text1, QStringLiteral("再保存")); };
    const auto lake = [](QWidget* w) { return qobject_cast<Tei_G_Kai*>(w); };
    const auto profile = [lake](QWidget* w) -> SpreadGrid* { return lake(w)->vaSpread1; };
    const QString name = QStringLiteral("Tei_G_Kai_Dam");
    const auto select = roundOf<Tei_G_Kai>(1, 1);
    struct Box {
        const char* label;
        const char* column;
        std::function<QLineEdit*(QWidget*)> box;
        const char* zero;
    };
    const std::vector<Box> boxes = {
        {"lake 水温", "水温", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber1; }, "0.0"},
        {"lake 気温", "気温", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber6; }, "0.0"},
        {"lake 貯水位", "貯水位", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber3; }, "0.0"},
        {"lake 透明度", "透明度", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber4; }, "0.0"},
        {"lake 水深", "水深", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber5; }, "0.0"},
        {"lake 粒径 from", "底質の性状1", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber7[0]; }, "0"},
        {"lake 粒径 to", "底質の性状2", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber7[1]; }, "0"},
        {"lake 酸化層厚", "酸化層厚", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber9; }, "0.0"},
        {"lake 泥温", "泥温", [lake](QWidget* w) -> QLineEdit* { return lake(w)->ImNumber10; }, "0.0"},
    };
    std::vector<MeasuredEntry> out;
    for (const Box& b : boxes)
        out.push_back({QString::fromUtf8(b.label), name, 14, select, b.box, {}, 0, 0, -1, touch, QString::fromUtf8(b.column), from,
                       QString::fromUtf8(b.zero)});
    out.push_back({QStringLiteral("profile 水深"), name, 14, select, {}, profile, TemperatureProfileGrid::ColDepth, 1, -1, touch,
                   QStringLiteral("水深"), point, QStringLiteral("0")});
    out.push_back({QStringLiteral("profile 水温"), name, 14, select, {}, profile, TemperatureProfileGrid::ColTemperature, 1, -1, touch,
                   QStringLiteral("水温"), point, QStringLiteral("0")});
    return out;
}

// The category grids of spot d-r-1: the first collection row (quadrat or
// fixed point) and the first qualitative row, stored as 整列番号 1 and
// qualitativeOrder (the collections come first).
std::vector<MeasuredEntry> CategoryEntries(bool lake, int32_t district, int32_t round, int qualitativeOrder, bool withDepth)
{
    const QString name = lake ? QStringLiteral("Tei_G_Kasyo_Dam") : QStringLiteral("Tei_G_Kasyo");
    const int step = lake ? 15 : 2;
    const QString table = lake ? QStringLiteral("T_底生調査箇所_ダム湖") : QStringLiteral("T_底生調査箇所");
    const QString unit = QStringLiteral("FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = %1 AND 調査回 = %2 AND 箇所番号 = 1 ")
                                                              .arg(district)
                                                              .arg(round);
    const QString collection = unit + QStringLiteral("AND 整列番号 = 1");
    const QString qualitative = unit + QStringLiteral("AND 整列番号 = %1").arg(qualitativeOrder);
    const auto select = [district, round](QWidget* w) {
        auto* f = qobject_cast<Tei_G_Kasyo*>(w);
        const int row = f ? f->FindRow(district, round, 1) : 0;
        if (row < 1) return false;
        f->SS_Kasyo->SetActiveCell(4, row);
        return true;
    };
    // The columns as the form lays them out for its kind.
    Tei_G_Kasyo* probe = lake ? new Tei_G_Kasyo_Dam : new Tei_G_Kasyo;
    const Tei_G_Kasyo::CollectionCols c = probe->CC();
    const Tei_G_Kasyo::QualitativeCols q = probe->QC();
    delete probe;
    const auto touch = [note = c.note](QWidget* w) {
        auto* f = qobject_cast<Tei_G_Kasyo*>(w);
        f->SSTab1->setCurrentIndex(0);
        QApplication::processEvents();
        TypeCell(f->vaSpread1, note, 1, QStringLiteral("再保存"));
    };
    const auto collections = [](QWidget* w) -> SpreadGrid* { return qobject_cast<Tei_G_Kasyo*>(w)->vaSpread1; };
    const auto qualitatives = [](QWidget* w) -> SpreadGrid* { return qobject_cast<Tei_G_Kasyo*>(w)->SS_Teisei; };
    // 規格1-3 are required by the save's check (an empty size is refused), so
    // they are never left empty here.
    std::vector<MeasuredEntry> out;
    if (c.speed)
        out.push_back({QStringLiteral("流速"), name, step, select, {}, collections, c.speed, 1, 0, touch, QStringLiteral("流速"), collection,
                       QStringLiteral("0")});
    if (c.depth && withDepth)
        out.push_back({QStringLiteral("水深"), name, step, select, {}, collections, c.depth, 1, 0, touch, QStringLiteral("水深"), collection,
                       QStringLiteral("0")});
    out.push_back({QStringLiteral("湿重量"), name, step, select, {}, collections, c.weight, 1, 0, touch, QStringLiteral("湿重量"), collection,
                   QStringLiteral("0")});
    out.push_back({QStringLiteral("採集面積"), name, step, select, {}, qualitatives, q.area, 1, 1, touch, QStringLiteral("採集面積"), qualitative,
                   QStringLiteral("0")});
    return out;
}

class PlanktonMeasurementsTest : public SampleWindowsTest {};

std::vector<MeasuredEntry> PlanktonEntries()
{
    const QString from = QStringLiteral("FROM T_プランクトン調査回 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1");
    const auto touch = [](QWidget* w) { TypeBox(qobject_cast<Ptn_G_Kai*>(w)->Text1, QStringLiteral("再保存")); };
    const auto select = roundOf<Ptn_G_Kai>(1, 1);
    const auto quality = [](QWidget* w) -> SpreadGrid* { return qobject_cast<Ptn_G_Kai*>(w)->vaSpread1; };
    const QString name = QStringLiteral("Ptn_G_Kai");
    std::vector<MeasuredEntry> out = {
        {QStringLiteral("気温"), name, 3, select, [](QWidget* w) -> QLineEdit* { return qobject_cast<Ptn_G_Kai*>(w)->ImNumber6; }, {}, 0, 0, -1,
         touch, QStringLiteral("気温"), from, QStringLiteral("0.0")},
        {QStringLiteral("貯水位"), name, 3, select, [](QWidget* w) -> QLineEdit* { return qobject_cast<Ptn_G_Kai*>(w)->imNumber2; }, {}, 0, 0, -1,
         touch, QStringLiteral("貯水位"), from, QStringLiteral("0.00")},
    };
    const std::pair<int, const char*> rows[] = {{WaterQualityGrid::RowPH, "pH"},
                                                {WaterQualityGrid::RowTemperature, "水温"},
                                                {WaterQualityGrid::RowDO, "DO"},
                                                {WaterQualityGrid::RowChlorophyll, "クロロフィルa"},
                                                {WaterQualityGrid::RowTransparency, "透明度"}};
    for (const auto& [row, column] : rows)
        out.push_back({QString::fromUtf8(column), name, 3, select, {}, quality, 1, row, -1, touch, QString::fromUtf8(column), from,
                       QStringLiteral("0.0")});
    // The first collection of round 1-1: its sample volume.
    const auto unit = [](QWidget* w) {
        auto* f = qobject_cast<Ptn_G_Hohou*>(w);
        const int row = f ? f->SS_Kai->FindRow({{1, 1}, {2, 1}}) : 0;
        if (row < 1) return false;
        f->SS_Kai->SetActiveCell(3, row);
        return true;
    };
    out.push_back({QStringLiteral("試料採取量1"), QStringLiteral("Ptn_G_Hohou"), 4, unit, {},
                   [](QWidget* w) -> SpreadGrid* { return qobject_cast<Ptn_G_Hohou*>(w)->vaSpread1; }, Ptn_G_Hohou::ColVolume, 1, -1,
                   [](QWidget* w) { TypeCell(qobject_cast<Ptn_G_Hohou*>(w)->vaSpread1, Ptn_G_Hohou::ColEquipment, 1, QStringLiteral("採水器")); },
                   QStringLiteral("試料採取量1"),
                   QStringLiteral("FROM T_プランクトン調査方法 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 整列番号 = 1"),
                   QStringLiteral("0.0")});
    return out;
}

TEST_P(BenthicMeasurementsTest, EmptyBoxesAndCellsStayNullAndATypedZeroStaysZero)
{
    LoadProgram();
    MeasuredEntryWalk walk(db->input(), db->survey().project(2).code, dam() ? QStringLiteral("Tei_M_Genti2") : QStringLiteral("Tei_M_Genti"));
    ASSERT_TRUE(walk.openProject(dam()));
    std::vector<MeasuredEntry> entries = RoundEntries(dam());
    // River edition: spot 1-1-1 (quadrats 1 and 2, then the qualitative rows);
    // dam edition: the river-type spot 2-1-1 (its quadrat's depth left empty
    // by the sample) and the lake spot 1-1-1 (fixed points 1 and 2 first).
    const std::vector<MeasuredEntry> categories = dam() ? CategoryEntries(false, 2, 1, 2, false) : CategoryEntries(false, 1, 1, 3, true);
    entries.insert(entries.end(), categories.begin(), categories.end());
    if (dam()) {
        for (const MeasuredEntry& e : LakeRoundEntries()) entries.push_back(e);
        for (const MeasuredEntry& e : CategoryEntries(true, 1, 1, 3, false)) entries.push_back(e);
    }
    walk.check(entries);
}

INSTANTIATE_TEST_SUITE_P(Editions, BenthicMeasurementsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const testing::TestParamInfo<SampleEdition>& i) { return SampleEditionName(i.param).toStdString(); });

// Plankton is surveyed in the dam edition only.
TEST_P(PlanktonMeasurementsTest, EmptyBoxesAndCellsStayNullAndATypedZeroStaysZero)
{
    LoadProgram();
    const SampleProject* p = db->survey().find(7, 1);
    ASSERT_TRUE(p);
    MeasuredEntryWalk walk(db->input(), p->code, QStringLiteral("Ptn_M_Genti"));
    ASSERT_TRUE(walk.openProject(true));
    walk.check(PlanktonEntries());
}

INSTANTIATE_TEST_SUITE_P(Editions, PlanktonMeasurementsTest, ::testing::Values(SampleEdition::Dam),
                         [](const testing::TestParamInfo<SampleEdition>& i) { return SampleEditionName(i.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
