// The main road of every other group of each edition (the fish road has its
// own program file with more of the checking tool), one CTest test per group
// and edition: one species name mistyped in the group's results window, then
// the species names checked from the group data menu, where that name is
// found and corrected through the rename dialog; the
// aggregation run from its form; every report of 事前調査, 現地調査 and 整理
// written from "様式出力", each workbook reopened by our engine and the
// independent reader and printed through LibreOffice on the pages of its
// breaks; the checking tool's checks run to their end; the project exported,
// imported into a fresh database set and compared table by table; and the
// aggregation and every report made again on the imported project, cell for
// cell the same.

#include "MeasuredSheetCells.h"
#include "RoadDriver.h"

using namespace fendle;
using namespace fendle::test;

namespace group_road_test {

struct RoadCase {
    SampleEdition edition;
    int group;
    int subItem;
    const char* name;  // names the test and the kept files
    // A fault of the system this road still runs into: the road is skipped
    // with the fault as its reason (FENDLE_RUN_OPEN_ROADS=1 runs it) until
    // the fault is mended.
    const char* openFault = nullptr;
};

void PrintTo(const RoadCase& c, std::ostream* os)
{
    *os << SampleEditionName(c.edition).toStdString() << ' ' << c.name;
    if (c.openFault) *os << " (open fault: " << c.openFault << ')';
}

// A row names a fault in `openFault` while the road still runs into it; none is open now.

const RoadCase kRoads[] = {
    {SampleEdition::River, kBunyaBenthos, 1, "benthic"},
    {SampleEdition::River, kBunyaPlant, 1, "plants"},
    {SampleEdition::River, kBunyaPlant, 2, "basemap"},
    {SampleEdition::River, kBunyaBird, 1, "birds"},
    {SampleEdition::River, kBunyaRyohaho, 1, "amphibians"},
    {SampleEdition::River, kBunyaInsect, 1, "insects"},
    {SampleEdition::Dam, kBunyaBenthos, 1, "benthic"},
    {SampleEdition::Dam, kBunyaPlant, 1, "plants"},
    {SampleEdition::Dam, kBunyaPlant, 2, "basemap"},
    {SampleEdition::Dam, kBunyaBird, 1, "birds"},
    {SampleEdition::Dam, kBunyaRyohaho, 1, "amphibians"},
    {SampleEdition::Dam, kBunyaInsect, 1, "insects"},
    {SampleEdition::Dam, kBunyaPlankton, 1, "plankton"},
};

class GroupRoadTest : public SurveyRoad, public ::testing::WithParamInterface<RoadCase> {
protected:
    void SetUp() override
    {
        if (GetParam().openFault && qEnvironmentVariableIsEmpty("FENDLE_RUN_OPEN_ROADS"))
            GTEST_SKIP() << "open fault: " << GetParam().openFault;
        startRoad(GetParam().edition, GetParam().group, GetParam().subItem);
        discussion = true;
    }
    QString roadName() const override { return edition() + u'_' + QString::fromLatin1(GetParam().name); }

};

TEST_P(GroupRoadTest, FromTheEnteredSurveyToTheImportedSetWithNothingLost)
{
    // ---- 1. the species-name check from the group data menu
    All_Main* m = openDataMenu(project.code);
    ASSERT_NE(m, nullptr);
    checkNames(m);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 2. the aggregation form, run to its end
    aggregateFromTheMenu(m, project.code);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 3. "様式出力": every report of the group and edition, each reopened
    // by both readers and printed (under CTest in the print comparison's one
    // conversion, on its own in one start of the office suite)
    const QStringList workbooks = writeEveryReport(m);
    const QStringList firstNotBuilt = notYetBuilt;
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(firstNotBuilt, QStringList{}) << "every report the selection lists is made";
    ASSERT_FALSE(workbooks.isEmpty());
    const QMap<QString, int> pages = checkWorkbooks(workbooks, headerTexts());
    const QMap<QString, QMap<QString, QString>> firstCells = keepCells(workbooks);
    if (GetParam().group == kBunyaBenthos) ExpectBenthicMeasurementsAsEntered(GetParam().edition == SampleEdition::Dam, firstCells);
    {
        PrintedPageChecks printed(QStringLiteral("road_%1_").arg(roadName()));
        for (const QString& path : workbooks) printed.expect(path, pages.value(path), roadName());
        printed.check();
    }
    ASSERT_FALSE(HasFatalFailure());

    // ---- 4. the checking tool, started from the system menu: every check ends normally
    startToolFromSystemMenu();
    ASSERT_FALSE(HasFatalFailure());
    TempFolder exchange;
    ScriptedMessages boxes;
    quandel::f_Main* w = startTool(exchange.path() + u'/');
    ASSERT_TRUE(w);
    runEveryCheck(w, boxes);
    ASSERT_FALSE(HasFatalFailure());

    // ---- 5. the survey data file set: export
    ASSERT_TRUE(quandel::ExportMain(quandel::ExportCodeList{0, project.code}, exchange.path() + u'/', nullptr, true));
    stopTool();
    ASSERT_TRUE(QFileInfo(exchange.file(project.kanri)).isDir());

    // ---- 6. import into a fresh database set, as the settings program makes it
    TempFolder fresh;
    int32_t imported = 0;
    importIntoFreshSet(exchange, fresh, boxes, imported);
    ASSERT_FALSE(HasFatalFailure());
    const std::map<QString, long> compared = compareImportedTables(fresh, imported);
    EXPECT_GT(compared.count(headerTable()) ? compared.at(headerTable()) : 0L, 0);
    EXPECT_GT(compared.count(misspeltTable) ? compared.at(misspeltTable) : 0L, 0) << misspeltTable.toStdString();
    stopTool();

    // ---- 7. aggregation and reports again, on the imported project: the same cells
    reportsAgain(imported, firstCells, firstNotBuilt);
    closeReportWindows();
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupRoadTest, ::testing::ValuesIn(kRoads), [](const auto& info) {
    return (SampleEditionName(info.param.edition) + u'_' + QString::fromLatin1(info.param.name)).toStdString();
});

}  // namespace group_road_test
