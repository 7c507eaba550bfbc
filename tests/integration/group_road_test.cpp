// The main road of every other group of each edition (the fish road has its
// own program file with more of the checking tool), one CTest test per group
// and edition: one species name mistyped in the group's results window, then
// the species names checked from the group data menu, where that name is
// found and corrected through the rename dialog; the
// aggregation run from its form; every report of 事前調査, 現地調査 and 整理
// written from "様式出力", each workbook reopened by our engine and the
// independent reader and printed through LibreOffice on the pages of its
// breaks; what the sample survey left empty printed as nothing and the 0 it
// typed printed as 0; the checking tool's checks run to their end; the project exported,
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

// What the written workbooks show of the measurements the sample survey left
// empty or typed as 0. `workbook` is a part of the file name; a check holds
// when a cell of one of those workbooks
//   - equals `text` (no `row`, `column` 0),
//   - matches the pattern `text` (`pattern` set),
//   - sits in column `column` of a row that holds a cell equal to `row` and
//     equals `text`;
// `absent` turns it round: no cell of those workbooks may match `text` (a
// pattern), so no unit, label or sign stands alone and no measured 0 is made
// up where nothing was measured.
struct PrintedMeasure {
    const char* workbook;
    const char* text;
    bool pattern = false;
    bool absent = false;
    const char* row = nullptr;
    int column = 0;
};

struct PrintedMeasures {
    SampleEdition edition;
    int group;
    int subItem;
    std::vector<PrintedMeasure> checks;
};

// Every pattern that marks a value printed without its measurement.
const char* const kAlone = "^(℃|㎡|0㎡|度|1/|～|m×m＝0㎡|風力：)$";

const std::vector<PrintedMeasures>& MeasureChecks()
{
    static const std::vector<PrintedMeasures> checks = {
        {SampleEdition::River, kBunyaBird, 1,
         {{"現地記録票", "、風力：0$", true},                      // calm, round 2
          {"現地記録票", "^天気：[^、]*$", true},                   // no wind force observed, round 3: the weather alone
          {"現地記録票", "風力：$", true, true},
          {"", kAlone, true, true}}},
        {SampleEdition::Dam, kBunyaBird, 1,
         {{"現地調査票", "0℃"}, {"現地調査票", "18.5℃"}, {"", kAlone, true, true}}},
        {SampleEdition::River, kBunyaRyohaho, 1,
         {{"トラップ法調査票", "0℃"}, {"トラップ法調査票", "18.5℃"}, {"", "120㎡"}, {"", "1/800"}, {"", kAlone, true, true}}},
        {SampleEdition::Dam, kBunyaRyohaho, 1,
         {{"トラップ法調査票", "0℃"}, {"目撃法", "0℃"}, {"目撃法", "17.5℃"}, {"", kAlone, true, true}}},
        {SampleEdition::River, kBunyaInsect, 1,
         {{"現地調査票", "0℃"}, {"現地調査票", "17.5℃"}, {"現地調査票", "回収個数:0$", true}, {"", "1/800"}, {"", kAlone, true, true}}},
        {SampleEdition::Dam, kBunyaInsect, 1,
         {{"現地調査票", "0℃"}, {"現地調査票", "17.5℃"}, {"", kAlone, true, true}}},
        {SampleEdition::River, kBunyaPlant, 1, {{"現地調査票", "1/800"}, {"", kAlone, true, true}}},
        {SampleEdition::River, kBunyaPlant, 2,
         {{"群落組成調査票1", "10m×10m＝100㎡"}, {"群落組成調査票1", "0度"}, {"群落組成調査票1", "5度"}, {"群落組成調査票1", "1.5～2.5"},
          {"群落組成調査票1", "1.5"}, {"河川横断工作物調査票", "0", false, false, "石狩頭首工", 16}, {"", kAlone, true, true}}},
        {SampleEdition::Dam, kBunyaPlant, 2,
         {{"群落組成調査票1", "10m×10m＝100㎡"}, {"群落組成調査票1", "0度"}, {"群落組成調査票1", "1.5"}, {"水辺環境調査票", "0"},
          {"水辺環境調査票", "－"}, {"河川横断工作物調査票", "2.5"}, {"", kAlone, true, true}}},
    };
    return checks;
}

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

    // The checks of MeasureChecks() for this road over the cells of its workbooks.
    void expectMeasuresAsEntered(const QMap<QString, QMap<QString, QString>>& books)
    {
        for (const PrintedMeasures& m : MeasureChecks()) {
            if (m.edition != GetParam().edition || m.group != GetParam().group || m.subItem != GetParam().subItem) continue;
            for (const PrintedMeasure& c : m.checks) {
                const QString text = QString::fromUtf8(c.text);
                const QRegularExpression re(c.pattern ? text : QStringLiteral("^") + QRegularExpression::escape(text) + u'$');
                QStringList hits;
                bool workbookSeen = false;
                for (auto book = books.cbegin(); book != books.cend(); ++book) {
                    if (!book.key().contains(QString::fromUtf8(c.workbook))) continue;
                    workbookSeen = true;
                    for (auto cell = book.value().cbegin(); cell != book.value().cend(); ++cell) {
                        if (!re.match(cell.value()).hasMatch()) continue;
                        if (c.row) {
                            // the cell's row must hold the row's key, and the cell be in the column
                            const QString sheet = cell.key().section(u'!', 0, 0);
                            const QString rc = cell.key().section(u'!', 1);
                            const QString r = rc.section(u',', 0, 0);
                            if (rc.section(u',', 1).toInt() != c.column) continue;
                            bool keyed = false;
                            for (auto other = book.value().cbegin(); other != book.value().cend() && !keyed; ++other)
                                keyed = other.key().startsWith(sheet + u'!' + r + u',') && other.value() == QString::fromUtf8(c.row);
                            if (!keyed) continue;
                        }
                        hits << book.key() + u' ' + cell.key() + u'=' + cell.value();
                    }
                }
                EXPECT_TRUE(workbookSeen) << "no workbook named with " << c.workbook;
                if (c.absent) EXPECT_TRUE(hits.isEmpty()) << text.toStdString() << " printed: " << hits.join(u'\n').toStdString();
                else EXPECT_FALSE(hits.isEmpty()) << c.workbook << ": no cell shows " << text.toStdString();
            }
        }
    }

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
    expectMeasuresAsEntered(firstCells);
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
