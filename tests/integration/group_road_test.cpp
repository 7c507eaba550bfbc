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
    // the fault is mended; CTest shows it skipped and scripts/test lists it.
    const char* openFault = nullptr;
};

void PrintTo(const RoadCase& c, std::ostream* os)
{
    *os << SampleEditionName(c.edition).toStdString() << ' ' << c.name;
    if (c.openFault) *os << " (open fault: " << c.openFault << ')';
}

// A row names a fault in `openFault` while the road still runs into it; none is open now.

// What the written workbooks show of the measurements the sample survey left
// empty or typed as 0: each round's values on its own page (PrintedPage,
// below), and these checks over whole workbooks. `workbook` is a part of the
// file name; a check holds when a cell of one of those workbooks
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

// A cell of a field sheet's page (page row and column, from 1) and the text
// it prints: "" prints nothing; `endsWith` for a cell of several lines whose
// last line is checked.
struct PrintedCell {
    int row;
    int column;
    const char* text;
    bool endsWith = false;
};

// One round's (or visit's) page of a field sheet, found by its key cells (the
// nth page with those keys, from 0, where two visits of one round print the
// same keys), and what that page prints where the sample measured a value,
// measured 0 or left it empty: each value checked in its own round's cell,
// so that a sheet printing one round's value on another's page, or "0℃" for
// an empty measurement, fails.
struct PrintedPage {
    const char* what;
    const char* sheet;
    int pageRows;
    std::vector<PrintedCell> keys;
    int nth;
    std::vector<PrintedCell> cells;
};

struct PrintedMeasures {
    SampleEdition edition;
    int group;
    int subItem;
    std::vector<PrintedMeasure> checks;
    std::vector<PrintedPage> pages = {};
};

// Every pattern that marks a value printed without its measurement.
const char* const kAlone = "^(℃|㎡|0㎡|度|1/|～|m×m＝0㎡|風力：)$";

const std::vector<PrintedMeasures>& MeasureChecks()
{
    static const std::vector<PrintedMeasures> checks = {
        {SampleEdition::River, kBunyaBird, 1,
         {{"現地記録票", "風力：$", true, true}, {"", kAlone, true, true}},
         {{"round 1 (wind force 2)", "現地記録票（スポットセンサス法）", 46, {{4, 6, "1"}}, 0, {{6, 6, "天気：晴れ、風力：2"}}},
          {"round 2 (calm, wind force 0)", "現地記録票（スポットセンサス法）", 46, {{4, 6, "2"}}, 0, {{6, 6, "天気：霧、風力：0"}}},
          {"round 3 (no wind force observed: the weather alone)", "現地記録票（スポットセンサス法）", 46, {{4, 6, "3"}}, 0,
           {{6, 6, "天気：晴れ"}}}}},
        {SampleEdition::Dam, kBunyaBird, 1,
         {{"", kAlone, true, true}},
         {{"visit 1-1-1 (18.5℃)", "現地調査票（ダム湖）", 48, {{5, 11, "D-1"}, {8, 3, "1"}}, 0, {{8, 22, "18.5℃"}, {8, 9, "2026年6月10日"}}},
          {"visit 1-1-2 (0℃)", "現地調査票（ダム湖）", 48, {{5, 11, "D-1"}, {8, 3, "1"}}, 1, {{8, 22, "0℃"}, {8, 20, "晴れ"}}},
          {"visit 2-1-1 (18.5℃)", "現地調査票（ダム湖以外）", 45, {{5, 11, "D-2"}, {12, 3, "1"}}, 0, {{12, 22, "18.5℃"}, {12, 25, "谷風"}}},
          {"visit 2-2-1 (-3℃)", "現地調査票（ダム湖以外）", 45, {{5, 11, "D-2"}, {12, 3, "2"}}, 0, {{12, 22, "-3℃"}}},
          {"visit 3-1-1 (no temperature taken)", "現地調査票（集団分布地）_ダム湖", 44, {{12, 3, "D-3"}, {9, 3, "1"}}, 0,
           {{9, 22, ""}, {9, 20, "晴れ"}}}}},
        {SampleEdition::River, kBunyaRyohaho, 1,
         {{"", kAlone, true, true}},
         {{"trap round A-1-1 (set at 18.5℃, the first inspection without a temperature)", "トラップ法調査票", 52, {{5, 5, "A-1"}, {20, 15, "1"}}, 0,
           {{22, 44, "18.5℃"}, {23, 44, ""}, {23, 24, "曇り"}, {5, 44, "1/800"}, {10, 20, "120㎡"}}},
          {"trap round A-2-1 (set at 18.5℃, the first inspection at 0℃, no gradient)", "トラップ法調査票", 52, {{5, 5, "A-2"}, {20, 15, "1"}}, 0,
           {{22, 44, "18.5℃"}, {23, 44, "0℃"}, {5, 44, ""}}}}},
        {SampleEdition::Dam, kBunyaRyohaho, 1,
         {{"", kAlone, true, true}},
         {{"trap round A-1-1 (set at 18.5℃, the first inspection without a temperature)", "トラップ法調査票", 51, {{7, 16, "A-1"}, {15, 15, "1"}}, 0,
           {{17, 44, "18.5℃"}, {18, 44, ""}, {18, 24, "曇り"}}},
          {"trap round A-2-1 (the first inspection at 0℃)", "トラップ法調査票", 51, {{7, 16, "A-2"}, {15, 15, "1"}}, 0, {{18, 44, "0℃"}}},
          {"field-sign round A-1-1 (17.5℃)", "目撃法フィールドサイン法等調査票", 45, {{5, 14, "A-1"}, {12, 5, "1"}}, 0, {{12, 33, "17.5℃"}}},
          {"field-sign round A-1-2 (no temperature taken)", "目撃法フィールドサイン法等調査票", 45, {{5, 14, "A-1"}, {12, 5, "2"}}, 0,
           {{12, 33, ""}, {12, 28, "霧雨"}}},
          {"field-sign round A-2-1 (0℃)", "目撃法フィールドサイン法等調査票", 45, {{5, 14, "A-2"}, {12, 5, "1"}}, 0, {{12, 33, "0℃"}}}}},
        {SampleEdition::River, kBunyaInsect, 1,
         {{"", kAlone, true, true}},
         {{"round A-1-1 (17.5℃)", "現地調査票", 40, {{8, 4, "A-1"}, {5, 4, "1"}}, 0, {{32, 29, "17.5℃"}, {8, 20, "1/800"}}},
          {"round A-1-2 (no temperature taken)", "現地調査票", 40, {{8, 4, "A-1"}, {5, 4, "2"}}, 0, {{32, 29, ""}, {32, 19, "弱い"}}},
          {"round A-2-1 (0℃, no gradient, nothing recovered)", "現地調査票", 40, {{8, 4, "A-2"}, {5, 4, "1"}}, 0,
           {{32, 29, "0℃"}, {8, 20, ""}, {26, 19, "回収個数:0", true}}}}},
        {SampleEdition::Dam, kBunyaInsect, 1,
         {{"", kAlone, true, true}},
         {{"round A-1-1 (17.5℃)", "現地調査票", 40, {{5, 11, "A-1"}, {12, 4, "1"}}, 0, {{12, 15, "17.5℃"}}},
          {"round A-1-2 (no temperature taken)", "現地調査票", 40, {{5, 11, "A-1"}, {12, 4, "2"}}, 0, {{12, 15, ""}, {12, 19, "弱い"}}},
          {"round A-2-1 (0℃)", "現地調査票", 40, {{5, 11, "A-2"}, {12, 4, "1"}}, 0, {{12, 15, "0℃"}}}}},
        {SampleEdition::River, kBunyaPlant, 1,
         {{"", kAlone, true, true}},
         {{"district P-1 (gradient 1/800)", "現地調査票", 51, {{5, 3, "P-1"}}, 0, {{5, 18, "1/800"}}},
          {"district P-2 (gradient not measured)", "現地調査票", 51, {{5, 3, "P-2"}}, 0, {{5, 18, ""}}}}},
        {SampleEdition::River, kBunyaPlant, 2,
         {{"河川横断工作物調査票", "0", false, false, "石狩頭首工", 16}, {"", kAlone, true, true}},
         {{"quadrat Q-1 (10 m × 10 m, slope 5°, height 1.5-2.5 m)", "群落組成調査票1", 48, {{7, 4, "Q-1"}}, 0,
           {{7, 16, "10m×10m＝100㎡"}, {8, 19, "5度"}, {16, 10, "1.5～2.5"}}},
          {"quadrat Q-2 (no area, slope 0°, height 1.5 m)", "群落組成調査票1", 48, {{7, 4, "Q-2"}}, 0,
           {{7, 16, ""}, {8, 19, "0度"}, {16, 10, "1.5"}}}}},
        {SampleEdition::Dam, kBunyaPlant, 2,
         {{"水辺環境調査票", "0", false, false, "平瀬", 6},       // a stretch measured 0 m deep
          {"水辺環境調査票", "－", false, false, "湛水域", 6},     // a stretch not measured
          {"河川横断工作物調査票", "2.5", false, false, "豊平川第一砂防堰堤", 20},
          {"", kAlone, true, true}},
         {{"quadrat Q-1 (10 m × 10 m, slope 5°)", "群落組成調査票1", 48, {{7, 4, "Q-1"}}, 0, {{7, 11, "10m×10m＝100㎡"}, {8, 19, "5度"}}},
          {"quadrat Q-2 (no area, slope 0°, height 1.5 m)", "群落組成調査票1", 48, {{7, 4, "Q-2"}}, 0,
           {{7, 11, ""}, {8, 19, "0度"}, {16, 10, "1.5"}}}}},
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
            for (const PrintedPage& p : m.pages) {
                std::vector<std::tuple<int, int, QString>> keys;
                for (const PrintedCell& k : p.keys) keys.emplace_back(k.row, k.column, QString::fromUtf8(k.text));
                const auto page = RoadSheetPage(books, QString::fromUtf8(p.sheet), p.pageRows, keys, p.nth);
                if (!page) {
                    ADD_FAILURE() << p.sheet << ": no page of " << p.what;
                    continue;
                }
                for (const PrintedCell& c : p.cells) {
                    const QString shown = page(c.row, c.column);
                    const QString text = QString::fromUtf8(c.text);
                    EXPECT_TRUE(c.endsWith ? shown.endsWith(text) : shown == text)
                        << p.sheet << ", " << p.what << ", page row " << c.row << " column " << c.column << ": \"" << shown.toStdString()
                        << "\" printed, \"" << c.text << "\" expected";
                }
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
    DeleteReportWindows();
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupRoadTest, ::testing::ValuesIn(kRoads), [](const auto& info) {
    return (SampleEditionName(info.param.edition) + u'_' + QString::fromLatin1(info.param.name)).toStdString();
});

}  // namespace group_road_test
