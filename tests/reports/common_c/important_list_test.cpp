// 重要種一覧表 (整理 1) of the river edition and the base map's lists (整理 1
// and 重要な群落一覧表, 整理 8): the lists the aggregation run writes from
// the sample's important-species lists, made through the report run; further
// cases replace a
// project's rows, years and legend to show the legend's shrink of the page,
// the year columns and blocks, the species and category merges, a species
// across a page end, the last page's merges, no data and a legend too long
// for any data row.

#include "reports/common_c/SummaryReportFixture.h"
#include "reports/ReportCells.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SummaryLegend.h"
#include "species/ImportantAutoAcquire.h"
#include "support/PrintedCells.h"
#include "support/PrintedPages.h"

#include <set>

namespace fendle::test {
namespace {

const QString kImportantSheet = U("重要種一覧表");
const QString kCommunities = U("重要な群落一覧表");

// One row of the important-species table.
struct Entry {
    int code;
    QString name, category;
    int categoryCode = 1;
    std::set<int> years = {1};
    QString habitat = U("本川の淵で確認");
    QString position = U("左岸");
    QString affiliation = U("河川調査所");
};

class ImportantListTest : public SummaryReportTest {
protected:
    QString word() const { return GetBunyaName(project.group); }
    QString table() const { return U("T_%1_重要種一覧表").arg(word()); }
    static QString catalogColumn(int group)
    {
        static const char* columns[] = {"", "魚類", "底生", "植物", "鳥類", "両爬哺", "昆虫"};
        return U(columns[group]);
    }

    void writeEntries(const std::vector<Entry>& rows)
    {
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(table()), {project.code});
        int order = 0;
        for (const Entry& e : rows) {
            QStringList columns{U("業務コード"), U("出力順"), U("整列番号"), U("種コード"), U("種名"), U("重要種区分"),
                                U("重要種区分名"), U("河川名"), U("位置"), U("距離"), U("調査者氏名"), U("調査者所属"),
                                U("生息状況")};
            ++order;
            SqlParams values{project.code, order, e.code, e.code, e.name, QString::number(e.categoryCode), e.category,
                             ReportLib.KihonData.河川名.isEmpty() ? U("石狩川") : ReportLib.KihonData.河川名,
                             e.position, U("12.4k"), U("山田 太郎"),
                             e.affiliation.isEmpty() ? Value::null() : Value(e.affiliation), e.habitat};
            for (int y : e.years) {
                columns << U("年度%1").arg(y);
                values.push_back(1);
            }
            insertRow(table(), columns, values);
        }
    }
    // The year labels of slots 1 … 12 ("" and "0": not in use); no list: no row.
    void writeYears(const QStringList& labels)
    {
        const QString t = table() + U("_2");
        output->Execute(U("DELETE FROM [%1] WHERE 業務コード = ?").arg(t), {project.code});
        if (labels.isEmpty()) return;
        QStringList columns{U("業務コード"), U("出力順")};
        SqlParams values{project.code, 1};
        for (int i = 0; i < labels.size(); ++i) {
            columns << U("年度%1").arg(i + 1);
            values.push_back(labels[i].isEmpty() ? Value::null() : Value(labels[i].toInt()));
        }
        insertRow(t, columns, values);
    }
    void writeImportantLegend(int lines) { writeLegends(lines, 0); }
    // `count` species of the group's catalog with short names, one row each.
    std::vector<Entry> plain(int count)
    {
        std::vector<Entry> rows;
        for (const QString& n : catalogNames(catalogColumn(project.group), 3000))
            if (n.size() <= 6 && long(rows.size()) < count) rows.push_back({int(rows.size()) + 1, n, U("VU")});
        EXPECT_EQ(long(rows.size()), count);
        return rows;
    }
    QString made(const QString& sheet, int32_t id, const char* label_)
    {
        label = U(label_);
        const QString path = run(2, id, sheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path;
    }
    // The project's list acquired afresh (自動取得 with the designations the
    // sample chose), no box but the run's; then the aggregation and the
    // report library over it, its survey header read.
    void acquireAndAggregate(int group)
    {
        const Value code(project.code);
        QStringList designations;
        {
            auto rs = sample->input().OpenRecordset(U("SELECT 特定種地域指定コード FROM T_重要種設定 WHERE 業務コード = ?"), kRsReadOnly, {code});
            for (; !rs->Eof(); rs->MoveNext()) designations << vb::CStr(rs->Fields(0).Value());
        }
        ASSERT_FALSE(designations.isEmpty());
        AppConfig.Systemflag = 0;
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = project.code;
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        CurrentGyomu.種別コード = 1;
        {
            ScriptedMessages acquired;
            ASSERT_EQ(JyuyoSyuAutoGet(designations), 1) << acquired.texts().join(u'\n').toStdString();
            EXPECT_EQ(acquired.count(), 0) << acquired.texts().join(u'\n').toStdString();
        }
        runAggregation(group);
        ASSERT_FALSE(HasFatalFailure());
        openOutput();
        ASSERT_FALSE(HasFatalFailure());
        startLibrary();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(GetKihonData(project.code));
    }
    // The row of the legend's heading in column c of page 1 (0: none).
    static long legendRow(xlsx::Worksheet* ws, int c, const QString& heading)
    {
        for (int r = 7; r <= 60; ++r)
            if (ws->text(r, c) == heading) return r;
        return 0;
    }
};

// The sample's lists of the river groups and of the base map: every row's
// species in 出力順 order (names once per run of a species), the survey
// header, the legend's heading (benthic animals: 指定区分（重要種）), 位置
// only for the groups other than fish and benthic animals.
TEST_F(ImportantListTest, SampleListsOfTheRiverGroupsAndTheBaseMap)
{
    struct Case {
        int group, subItem;
        QString sheet;
        int32_t id;
    };
    const Case cases[] = {{1, 1, kImportantSheet, 1}, {2, 1, kImportantSheet, 1}, {3, 1, kImportantSheet, 1},      {5, 1, kImportantSheet, 1},
                          {6, 1, kImportantSheet, 1}, {3, 2, kImportantSheet, 1}, {3, 2, kCommunities, 8}};
    int withRows = 0;
    int started = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.subItem << " " << c.sheet.toStdString());
        if (!SampleSurveyOf(SampleEdition::River).survey.find(c.group, c.subItem)) continue;
        if (started != c.group * 10 + c.subItem) {
            if (started) closeProject();
            start(SampleEdition::River, c.group, c.subItem);
            started = c.group * 10 + c.subItem;
            ASSERT_TRUE(GetKihonData(project.code));
        }
        QStringList names, positions;
        {
            auto rs = output->OpenRecordset(U("SELECT 種名, 位置, 種コード FROM [%1] WHERE 業務コード = ? ORDER BY 出力順").arg(table()),
                                            kRsReadOnly, {project.code});
            QString last;
            for (; !rs->Eof(); rs->MoveNext()) {
                const QString code = NullToText(rs->Fields(2));
                if (code != last || c.subItem == 2) names << NullToText(rs->Fields(0));
                positions << NullToText(rs->Fields(1));
                last = code;
            }
        }
        const QString path = made(c.sheet, c.id, qPrintable(U("sample_%1_%2_%3").arg(c.group).arg(c.subItem).arg(c.id)));
        if (path.isEmpty()) continue;
        auto wb = reopen(path, c.sheet);
        xlsx::Worksheet* ws = wb->sheet(c.sheet);
        ASSERT_TRUE(ws);
        const bool baseMap = c.subItem == 2;
        EXPECT_EQ(ws->text(2, baseMap ? 8 : 14), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ws->text(2, 1).isEmpty());
        // Every list of the sample holds important species, each on the sheet.
        ASSERT_FALSE(names.isEmpty()) << "the run wrote no important species";
        EXPECT_NE(ws->text(3, 1), U("対象データがありません"));
        ++withRows;
        QStringList shown, shownPositions;
        for (int r = 7; r <= ws->lastRow(); ++r) {
            if (!ws->text(r, 2).isEmpty() && ws->text(r, 2) != U("種名") && ws->text(r, 2) != U("群落名") &&
                !ws->text(r, 2).endsWith(u':') && ws->text(r, 2) != U("重要種"))
                shown << ws->text(r, 2);
            if (!baseMap && !ws->text(r, 9).isEmpty() && ws->text(r, 9) != U("位置")) shownPositions << ws->text(r, 9);
        }
        if (pageBlocksOf(ws).pages == 1) EXPECT_EQ(shown, names);
        if (c.group <= 2) EXPECT_TRUE(shownPositions.isEmpty());
        if (c.group >= 5) EXPECT_FALSE(shownPositions.isEmpty());
        if (c.group == 2) EXPECT_NE(legendRow(ws, 3, U("指定区分（重要種）")), 0);
        if (c.group == 1) EXPECT_NE(legendRow(ws, 3, U("重要種")), 0);
        expectReaderSheet(path, c.sheet);
        expectBlockPages(path, ws);
    }
    EXPECT_EQ(withRows, int(std::size(cases)));
}

// Fish: the page by the legend's lines (none, 1, 4, 5), the years and their
// blocks (none, a year not in use, years 1-6, nine years), the merges of a
// species' rows and of its category's rows, a species across a page end,
// no data and a legend too long for any row.
TEST_F(ImportantListTest, FishLegendYearsMergesAndPages)
{
    start(SampleEdition::River, 1);
    ASSERT_TRUE(GetKihonData(project.code));
    writeYears({U("2006"), U("2011"), U("0"), U("2021")});
    writeEntries(plain(4));
    struct LegendCase {
        int lines;
        long rowsPerPage, blockRows;
    };
    for (const LegendCase& c : {LegendCase{0, 30, 36}, {1, 27, 39}, {4, 26, 40}, {5, 25, 41}}) {
        SCOPED_TRACE(c.lines);
        writeImportantLegend(c.lines);
        const QString path = made(kImportantSheet, 1, qPrintable(U("legend_%1").arg(c.lines)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kImportantSheet);
        xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
        const PageBlocksShown s = pageBlocksOf(ws);
        EXPECT_EQ(s.blockRows, c.blockRows);
        EXPECT_EQ(s.lastColumn, U("U"));
        // The heading stands under the data rows and the row below them.
        const long heading = legendRow(ws, 3, U("重要種"));
        if (c.lines) {
            EXPECT_EQ(heading, 6 + c.rowsPerPage + 2);
            EXPECT_EQ(ws->text(int(heading + 1), 4), U("重1:"));
            EXPECT_EQ(ws->text(int(heading + 1), 8), U("重要種の選定基準 1"));
            EXPECT_EQ(ws->text(int(heading + c.lines), 4), U("重%1:").arg(c.lines));
        } else {
            EXPECT_EQ(heading, 0);
        }
        // Years: the labels of the slots in use; a "1" under year 3 ("0") marks nothing.
        EXPECT_EQ(ws->text(6, 10), U("2006"));
        EXPECT_EQ(ws->text(6, 12).trimmed(), QString());
        EXPECT_EQ(ws->text(6, 13), U("2021"));
        EXPECT_EQ(ws->text(7, 10), U("○"));
        EXPECT_TRUE(ws->columnBreaks().empty());
        expectBlockPages(path, ws);
    }

    // Merges: three rows of one species (two categories), then two species of one category.
    writeImportantLegend(1);
    const std::vector<Entry> base = plain(5);
    std::vector<Entry> rows = {
        {1, base[0].name, U("VU"), 1, {1, 3}},
        {1, base[0].name, U("VU"), 1, {2}},
        {1, base[0].name, U("NT"), 2, {4}},
        {2, base[1].name, U("NT"), 2, {1}, U("本川で確認"), U("右岸"), U("")},
        {3, base[2].name, U("NT"), 2, {1}},
    };
    writeEntries(rows);
    {
        const QString path = made(kImportantSheet, 1, "merges");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kImportantSheet);
        xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
        EXPECT_EQ(ws->mergeArea(7, 1), (xlsx::CellRect{7, 1, 9, 1}));
        EXPECT_EQ(ws->mergeArea(7, 2), (xlsx::CellRect{7, 2, 9, 4}));
        EXPECT_EQ(ws->mergeArea(7, 5), (xlsx::CellRect{7, 5, 8, 6}));
        EXPECT_EQ(ws->mergeArea(9, 5), (xlsx::CellRect{9, 5, 9, 6}));
        EXPECT_EQ(ws->mergeArea(10, 5), (xlsx::CellRect{10, 5, 10, 6}));  // another species: not merged
        EXPECT_EQ(ws->text(7, 2), base[0].name);
        EXPECT_EQ(ws->text(9, 5), U("NT"));
        EXPECT_EQ(ws->text(10, 2), base[1].name);
        EXPECT_EQ(ws->text(11, 5), U("NT"));
        EXPECT_EQ(ws->text(7, 9), QString());  // 位置 stays empty for fish
        EXPECT_EQ(ws->text(7, 15), U("山田 太郎\n(河川調査所)"));
        EXPECT_EQ(ws->text(10, 15), U("山田 太郎\n"));
        EXPECT_EQ(ws->text(7, 12), QString());  // year 3 is not in use
        EXPECT_EQ(ws->text(9, 13), U("○"));
        for (int c = 22; c <= 26; ++c) EXPECT_TRUE(ws->columnHidden(c)) << c;
        expectBlockPages(path, ws);
    }

    // Years 1-6: a second block at AA (labels 7 and 8 blank), the print area
    // to AU and a column break before AA; nine years: a third block to BU.
    for (const int years : {6, 9}) {
        SCOPED_TRACE(years);
        QStringList labels;
        for (int i = 1; i <= years; ++i) labels << QString::number(2000 + i);
        writeYears(labels);
        writeEntries({{1, base[0].name, U("VU"), 1, {1, 5, 6, 9}}, {1, base[0].name, U("NT"), 2, {6}}});
        const QString path = made(kImportantSheet, 1, qPrintable(U("years_%1").arg(years)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kImportantSheet);
        xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
        const PageBlocksShown s = pageBlocksOf(ws);
        EXPECT_EQ(s.lastColumn, years == 6 ? U("AU") : U("BU"));
        EXPECT_EQ(ws->columnBreaks(), (years == 6 ? std::set<int>{27} : std::set<int>{27, 53}));
        EXPECT_EQ(ws->text(6, 36), U("2005"));
        EXPECT_EQ(ws->text(6, 37), U("2006"));
        EXPECT_EQ(ws->text(7, 36), U("○"));
        EXPECT_EQ(ws->text(8, 37), U("○"));
        EXPECT_EQ(ws->text(7, 28), base[0].name);
        EXPECT_EQ(ws->mergeArea(7, 28), (xlsx::CellRect{7, 28, 8, 30}));
        EXPECT_EQ(ws->text(8, 31), U("NT"));
        if (years == 6) {
            EXPECT_EQ(ws->text(6, 38).trimmed(), QString());
            EXPECT_EQ(ws->text(7, 62), QString());
        } else {
            EXPECT_EQ(ws->text(6, 62), U("2009"));
            EXPECT_EQ(ws->text(7, 62), U("○"));
            EXPECT_EQ(ws->text(7, 54), base[0].name);
        }
        expectBlockPages(path, ws);
    }

    // No year row: no labels, no marks, one block.
    writeYears({});
    writeImportantLegend(0);
    {
        // A species whose rows cross the page end: 27 short rows, then one
        // species of four rows, the third too tall for what page 1 has left.
        std::vector<Entry> many = plain(27);
        const QString name = U("ウナギ");
        for (int i = 0; i < 4; ++i) many.push_back({100, name, U("EN"), 3, {1}});
        many[29].habitat = U("本川の淵の岩の間で夜間に確認した。昼間は石の下に潜んでいて見つけにくい。上流側の瀬でも同じ個体と思われるものを確認した。");
        writeEntries(many);
        const QString path = made(kImportantSheet, 1, "across_pages");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kImportantSheet);
        xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
        const PageBlocksShown s = pageBlocksOf(ws);
        EXPECT_EQ(s.pages, 2);
        EXPECT_EQ(s.blockRows, 36);
        EXPECT_EQ(ws->text(6, 10).trimmed(), QString());
        EXPECT_EQ(ws->text(7, 10), QString());
        // Page 1: rows 34 and 35 hold the species' first two rows, merged;
        // the merge made with the third row, which moved on, keeps its rows above.
        EXPECT_EQ(ws->text(34, 2), name);
        EXPECT_EQ(ws->mergeArea(34, 2), (xlsx::CellRect{34, 2, 35, 4}));
        EXPECT_EQ(ws->mergeArea(34, 1), (xlsx::CellRect{34, 1, 35, 1}));
        EXPECT_EQ(ws->text(36, 2), QString());
        // Page 2 starts with the species' name and category again.
        EXPECT_EQ(ws->text(36 + 7, 2), name);
        EXPECT_EQ(ws->text(36 + 7, 5), U("EN"));
        EXPECT_GT(ws->rowHeight(36 + 7), 21);
        EXPECT_EQ(ws->mergeArea(36 + 7, 2), (xlsx::CellRect{43, 2, 44, 4}));
        expectBlockPages(path, ws);
    }

    // No data: the message in A3 and the template page.
    writeEntries({});
    {
        const QString path = made(kImportantSheet, 1, "no_data");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kImportantSheet);
        xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.河川名);
        expectPrintedPages(path, 1);
    }

    // 54 lines leave one data row; 55 none: the refusal, no workbook.
    writeEntries(plain(2));
    writeImportantLegend(54);
    {
        const QString path = made(kImportantSheet, 1, "legend_54");
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kImportantSheet);
        EXPECT_EQ(pageBlocksOf(wb->sheet(kImportantSheet)).pages, 2);  // one row a page
    }
    writeImportantLegend(55);
    label = U("legend_55");
    EXPECT_TRUE(run(2, 1, kImportantSheet).isEmpty());
    EXPECT_TRUE(messages().contains(LegendRefusalText(kImportantSheet))) << messages().join(u'\n').toStdString();
}

// The base map: categories compared by code afresh for every species (equal
// names of other codes stay apart), no 位置 and no years, the last page's
// empty rows merged by column group, an exact last page left as it is, the
// legend's heading in B; the same layout for 重要な群落一覧表 (整理 8).
TEST_F(ImportantListTest, BaseMapCategoriesByCodeAndTheLastPage)
{
    start(SampleEdition::River, 3, 2);
    ASSERT_TRUE(GetKihonData(project.code));
    writeImportantLegend(2);
    const std::vector<Entry> base = plain(4);
    writeEntries({
        {1, base[0].name, U("VU"), 1},
        {1, base[0].name, U("VU"), 2},  // the same name under another code
        {1, base[0].name, U("VU"), 2},
        {2, base[1].name, U("VU"), 2},  // another species: written again
        {3, base[2].name, U("NT"), 3, {1}, U("湿地"), U("左岸"), U("")},
    });
    for (const auto& [sheet, id] : {std::pair{kImportantSheet, 1}, std::pair{kCommunities, 8}}) {
        SCOPED_TRACE(sheet.toStdString());
        const QString path = made(sheet, id, qPrintable(U("basemap_%1").arg(id)));
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, sheet);
        xlsx::Worksheet* ws = wb->sheet(sheet);
        const PageBlocksShown s = pageBlocksOf(ws);
        EXPECT_EQ(s.blockRows, 39);  // L = 2: 27 rows a page
        EXPECT_EQ(s.lastColumn, U("J"));
        EXPECT_EQ(legendRow(ws, 2, U("重要種")), 6 + 27 + 2);
        EXPECT_EQ(ws->text(36, 3), U("重1:"));
        EXPECT_EQ(ws->text(36, 4), U("重要種の選定基準 1"));
        EXPECT_EQ(ws->text(2, 8), ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->mergeArea(7, 2), (xlsx::CellRect{7, 2, 9, 3}));
        EXPECT_EQ(ws->text(7, 4), U("VU"));
        EXPECT_EQ(ws->text(8, 4), U("VU"));
        EXPECT_EQ(ws->mergeArea(8, 4), (xlsx::CellRect{8, 4, 9, 4}));
        EXPECT_EQ(ws->mergeArea(10, 4), (xlsx::CellRect{10, 4, 10, 4}));
        EXPECT_EQ(ws->text(10, 4), U("VU"));
        EXPECT_EQ(ws->text(7, 7), U("山田 太郎\n河川調査所"));
        EXPECT_EQ(ws->text(11, 7), U("山田 太郎\n"));
        EXPECT_EQ(ws->text(7, 9), U("本川の淵で確認"));
        // The last page's empty rows 12-33: one merged cell per column group.
        EXPECT_EQ(ws->mergeArea(12, 1), (xlsx::CellRect{12, 1, 33, 1}));
        EXPECT_EQ(ws->mergeArea(12, 2), (xlsx::CellRect{12, 2, 33, 3}));
        EXPECT_EQ(ws->mergeArea(12, 9), (xlsx::CellRect{12, 9, 33, 10}));
        expectBlockPages(path, ws);
    }
    // An exact last page: 27 rows, nothing merged below them.
    std::vector<Entry> full;
    for (int i = 0; i < 27; ++i) full.push_back({i + 1, base[i % 4].name, U("VU"), 1});
    writeEntries(full);
    const QString path = made(kImportantSheet, 1, "basemap_exact");
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kImportantSheet);
    xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
    EXPECT_EQ(pageBlocksOf(ws).pages, 1);
    EXPECT_EQ(ws->mergeArea(33, 1), (xlsx::CellRect{33, 1, 33, 1}));
    EXPECT_EQ(ws->text(33, 2), base[26 % 4].name);
    expectBlockPages(path, ws);
}

// The fish list of the river sample acquired afresh (自動取得) once one of
// its districts (St.2) lost its first distance, beside the earlier survey's
// ニホンウナギ of 2006 stored without its 確認距離: the aggregation and the
// report print nothing for the distances nobody entered (the 2006 row's
// distance cell empty, St.2's second alone: "4", where it printed "～4"), and LibreOffice prints every distance
// of the list whole on one line ("30～31.5" of St.1 included).
TEST_F(ImportantListTest, AcquiredEmptyDistancesPrintNothingAndEveryDistanceOneLine)
{
    openSample(SampleEdition::River, 1);
    ASSERT_FALSE(HasFatalFailure());
    const Value code(project.code);
    ASSERT_EQ(sample->input().Execute(U("UPDATE T_魚類調査地区 SET 距離1 = NULL WHERE 業務コード = ? AND 地区番号 = 'St.2'"), {code}), 1);
    acquireAndAggregate(1);
    ASSERT_FALSE(HasFatalFailure());

    const QString path = made(kImportantSheet, 1, "acquired_empty_distances");
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kImportantSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
    ASSERT_TRUE(ws);
    // The column of the 2006 survey (row 6 of its column block) and that block's species and distance columns.
    int year2006 = 0;
    for (int c = 1; c <= 78 && !year2006; ++c)
        if (ws->text(6, c) == U("2006")) year2006 = c;
    ASSERT_GT(year2006, 0);
    const int block = (year2006 - 1) / 26 * 26;
    const auto speciesOf = [&](int r, int offset) { return ws->text(ws->mergeArea(r, offset + 2).r1, offset + 2); };
    // A distance text (the legend's remarks below the rows stand in the same column).
    const QRegularExpression distance(U("^[0-9.]*～?[0-9.]*$"));
    int unagi2006 = 0, st2 = 0;
    QStringList distances;
    for (int r = 7; r <= ws->lastRow(); ++r) {
        if (ws->text(r, year2006) == U("○") && speciesOf(r, block) == U("ニホンウナギ")) {
            ++unagi2006;
            EXPECT_EQ(ws->text(r, block + 8), QString()) << "row " << r << ": an earlier survey's record without its distance";
        }
        const QString d = ws->text(r, 8);
        if (d == U("4")) {
            ++st2;
            EXPECT_EQ(speciesOf(r, 0), U("ミナミメダカ")) << "row " << r;
        }
        if (!d.isEmpty() && distance.match(d).hasMatch()) distances << d;
    }
    EXPECT_EQ(unagi2006, 1);
    EXPECT_GE(st2, 1);
    EXPECT_TRUE(distances.contains(U("30～31.5"))) << distances.join(u',').toStdString();
    EXPECT_FALSE(distances.contains(U("～0"))) << "a 0 nobody entered";
    EXPECT_FALSE(distances.contains(U("～4"))) << "the mark of an end nobody entered";

    // As LibreOffice prints the first column block: every distance whole, on
    // one line, readable.
    TempFolder pdfFolder;
    QString pdf, why;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
    KeepOutput(pdf, U("summary_river_important_acquired_empty_distances.pdf"));
    const std::vector<ExpectedPage> pages = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
    const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
    ASSERT_EQ(words.size(), pages.size()) << why.toStdString();
    const std::vector<SheetText> texts = SheetTexts(*ws);
    QStringList printed;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].col1 != 1) continue;
        for (const PrintedText& t : ReadPrintedTexts(pages[i], texts, words[i])) {
            const xlsx::CellRect a = t.text->area;
            if (a.c1 != 8 || a.r1 < 7 || !distance.match(t.text->text).hasMatch()) continue;
            EXPECT_TRUE(t.whole()) << t.describe().toStdString();
            EXPECT_EQ(t.lines, 1) << t.text->address().toStdString() << " " << t.text->text.toStdString();
            // shrunk to its column at most to the size the captions are held to
            EXPECT_GE(t.size, 6.0) << t.text->address().toStdString() << " prints at " << t.size << " pt";
            printed << t.text->text;
        }
    }
    EXPECT_TRUE(printed.contains(U("30～31.5"))) << printed.join(u',').toStdString();
    EXPECT_EQ(printed.size(), distances.size());
}

// The birds' list of the river sample acquired afresh (自動取得): the
// important species seen while moving (オオタカ, at 11.5 km as the movement
// window stored it) is acquired at the distance the surveyor entered, at
// both ends (a record is one place), and the list prints 「11.5」 on the
// paper where it printed 「0～0」.
TEST_F(ImportantListTest, TheBirdsSeenWhileMovingKeepTheirDistanceOnTheList)
{
    openSample(SampleEdition::River, 4);
    ASSERT_FALSE(HasFatalFailure());
    const Value code(project.code);
    ASSERT_EQ(vb::CStr(sample->input().Scalar(U("SELECT 距離1 FROM T_鳥類移動 WHERE 業務コード = ? AND 種名 = 'オオタカ'"), {code})), U("11.5"));
    acquireAndAggregate(4);
    ASSERT_FALSE(HasFatalFailure());
    // The movement's row: this survey, no district or round, its own distance.
    QStringList moving;
    {
        auto rs = sample->input().OpenRecordset(U("SELECT 距離1, 距離2 FROM T_重要種一覧表 WHERE 業務コード = ? AND 種名 = 'オオタカ' AND 今回情報 = 1 "
                                                  "AND 調査地区 = 0"),
                                                kRsReadOnly, {code});
        for (; !rs->Eof(); rs->MoveNext())
            moving << (rs->Fields(0).Value().isNull() ? U("Null") : vb::CStr(rs->Fields(0).Value())) + u'|' +
                          (rs->Fields(1).Value().isNull() ? U("Null") : vb::CStr(rs->Fields(1).Value()));
    }
    EXPECT_EQ(moving, QStringList{U("11.5|11.5")});

    const QString path = made(kImportantSheet, 1, "birds_moving_distance");
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kImportantSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(kImportantSheet);
    ASSERT_TRUE(ws);
    constexpr int kDistanceColumn = 7;
    QStringList distances;
    for (int r = 7; r <= ws->lastRow(); ++r)
        if (!ws->text(r, kDistanceColumn).isEmpty()) distances << ws->text(r, kDistanceColumn);
    EXPECT_TRUE(distances.contains(U("11.5"))) << distances.join(u',').toStdString();
    EXPECT_FALSE(distances.contains(U("～"))) << distances.join(u',').toStdString();

    TempFolder pdfFolder;
    QString pdf, why;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
    KeepOutput(pdf, U("summary_river_birds_moving_distance.pdf"));
    const std::vector<ExpectedPage> pages = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
    const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
    ASSERT_EQ(words.size(), pages.size()) << why.toStdString();
    const std::vector<SheetText> texts = SheetTexts(*ws);
    int printed = 0;
    for (size_t i = 0; i < pages.size(); ++i)
        for (const PrintedText& t : ReadPrintedTexts(pages[i], texts, words[i]))
            if (t.text->area.c1 == kDistanceColumn && t.text->text == U("11.5")) {
                EXPECT_TRUE(t.whole()) << t.describe().toStdString();
                ++printed;
            }
    EXPECT_GE(printed, 1) << "「11.5」 is not on the paper";
}

}  // namespace
}  // namespace fendle::test
