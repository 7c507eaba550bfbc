// The temperatures of the amphibian and insect field sheets of both editions
// as one table: a temperature that was not measured prints nothing (no "0℃",
// no "℃" alone, also on a visit or round that has its weather), a stored 0
// prints "0℃", any other value its text and "℃". Over the samples' aggregated
// projects, one round kept, its temperature and weather set.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

namespace fendle::test {
namespace temperature_cells_test {

// A temperature cell of a sheet's first page and the weather of its row.
struct TemperatureCell {
    const char* temperature;
    const char* weather;
    long row, column;
    long weatherColumn;  // where the row shows its weather
};

struct TemperatureSheet {
    const char* label;
    SampleEdition edition;
    int group;
    int32_t id;
    const char* sheet;
    const char* districtTable;
    const char* roundTable;
    std::vector<const char*> lists;
    std::vector<TemperatureCell> cells;
};

const char* const kTrap1 = "T_両爬哺_トラップ法調査票_1";
const char* const kTrap2 = "T_両爬哺_トラップ法調査票_2";
const char* const kInsect1 = "T_昆虫_現地調査票_1";
const char* const kInsect2 = "T_昆虫_現地調査票_2";

const std::vector<TemperatureSheet>& Sheets()
{
    static const std::vector<TemperatureSheet> sheets = {
        {"trap_river", SampleEdition::River, kBunyaRyohaho, 503, "トラップ法調査票", kTrap1, kTrap2,
         {"T_両爬哺_トラップ法調査票_3", "T_両爬哺_トラップ法調査票_4"},
         {{"設置気温", "設置天候", 22, 44, 24}, {"見回り気温1", "見回り天候1", 23, 44, 24}}},
        {"trap_dam", SampleEdition::Dam, kBunyaRyohaho, 503, "トラップ法調査票", kTrap1, kTrap2,
         {"T_両爬哺_トラップ法調査票_3", "T_両爬哺_トラップ法調査票_4"},
         {{"設置気温", "設置天候", 17, 44, 24}, {"見回り気温1", "見回り天候1", 18, 44, 24}}},
        {"insect_river", SampleEdition::River, kBunyaInsect, 601, "現地調査票", kInsect1, kInsect2, {"T_昆虫_現地調査票_3"},
         {{"気温", "天候", 32, 29, 8}}},
        {"insect_dam", SampleEdition::Dam, kBunyaInsect, 601, "現地調査票", kInsect1, kInsect2, {"T_昆虫_現地調査票_3"},
         {{"気温", "天候", 12, 15, 10}}},
        {"sighting_dam", SampleEdition::Dam, kBunyaRyohaho, 501, "目撃法フィールドサイン法等調査票",
         "T_両爬哺_目撃法フィールドサイン法等調査票1", "T_両爬哺_目撃法フィールドサイン法等調査票2",
         {"T_両爬哺_目撃法フィールドサイン法等調査票3"}, {{"気温", "天候", 12, 33, 28}}},
    };
    return sheets;
}

class TemperatureCellsTest : public AmphibianInsectReportTest {};

TEST_F(TemperatureCellsTest, NothingMeasuredPrintsNothingAndAStoredZeroIsZeroDegrees)
{
    const struct {
        const char* label;
        Value temperature;
        const char* shown;
    } values[] = {{"not_measured", Value(), ""}, {"zero", Value(0), "0℃"}, {"measured", Value(18.5), "18.5℃"}};
    for (const TemperatureSheet& s : Sheets()) {
        SCOPED_TRACE(s.label);
        startAggregatedCopy(s.edition, s.group);
        ASSERT_FALSE(HasFatalFailure());
        keepOneRound(s.districtTable, s.roundTable, s.lists);
        for (const auto& v : values) {
            SCOPED_TRACE(v.label);
            OutputValues set;
            for (const TemperatureCell& c : s.cells) {
                set.push_back({U(c.temperature), v.temperature});
                set.push_back({U(c.weather), Value(U("晴"))});  // the row has its weather either way
            }
            update(U(s.roundTable), set);
            QString path;
            auto wb = make(1, s.id, U(s.sheet), QStringLiteral("temperature_%1_%2").arg(U(s.label), U(v.label)), &path);
            ASSERT_TRUE(wb);
            xlsx::Worksheet* ws = wb->sheet(1);
            for (const TemperatureCell& c : s.cells) {
                EXPECT_EQ(ws->text(int(c.row), int(c.column)), U(v.shown)) << c.temperature;
                EXPECT_FALSE(ws->text(int(c.row), int(c.weatherColumn)).isEmpty()) << c.weather << " is on the row";
            }
        }
        closeProject();
    }
}

}  // namespace temperature_cells_test
}  // namespace fendle::test
