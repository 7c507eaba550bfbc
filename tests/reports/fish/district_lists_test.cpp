// The list by district, season and environment class of the dam edition
// (整理 9): column blocks of 15 stacked under each page of 37 species, the
// heads of districts, seasons and classes merged over their runs, total
// columns, the counts, the species part repeated in every block, no data, a
// cancel, and the sample survey from the aggregation run.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/text/Vb.h"
#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/SurveyHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTextStream>
#include <map>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kClassListSheet = U("調査地区別季節別調査対象環境区分別一覧表");
const QString kClassSpecies = U("T_魚類_調査地区別季節別調査対象環境区分別一覧表_1");
const QString kClassColumns = U("T_魚類_調査地区別季節別調査対象環境区分別一覧表_2");
const QString kClassCounts = U("T_魚類_調査地区別季節別調査対象環境区分別一覧表_3");

// The shipped report list's dam fish rows: (様式, 帳票ID) → 帳票名.
std::map<std::pair<int, int>, QString> DamFishReportList()
{
    std::map<std::pair<int, int>, QString> rows;
    QFile f(QStringLiteral(FENDLE_DATA_DIR "/seed/output/T_帳票一覧.csv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    QTextStream in(&f);
    const QStringList heads = in.readLine().split(u',');
    const int fish = int(heads.indexOf(U("魚類"))), dam = int(heads.indexOf(U("ダム湖")));
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(u',');
        if (cells.value(fish) == U("-1") && cells.value(dam) == U("-1"))
            rows[{cells.value(0).toInt(), cells.value(1).toInt()}] = cells.value(3);
    }
    return rows;
}

struct ColumnSpec {
    int16_t kind;
    int32_t district, season;
    const char* name;
};

// Sixteen columns: a season total, a district total, three classes of St.1
// in spring, a spot total, one more class of St.1 in spring, the total of
// St.2 and eight classes of St.2 in spring.
const ColumnSpec kColumns[] = {{0, 0, 1, "春季"},     {1, 1, 0, "St.1"},   {3, 1, 1, "瀬"},       {3, 1, 1, "淵"},
                               {3, 1, 1, "ワンド"},   {2, 0, 0, "湛水域"}, {3, 1, 1, "流入部"},   {1, 2, 0, "St.2"},
                               {3, 2, 1, "湖岸1"},    {3, 2, 1, "湖岸2"},  {3, 2, 1, "湖岸3"},    {3, 2, 1, "湖岸4"},
                               {3, 2, 1, "湖岸5"},    {3, 2, 1, "湖岸6"},  {3, 2, 1, "湖岸7"},    {3, 2, 1, "湖岸8"}};

// The dam fish reports of these modules: the report list offers them to dam
// fish projects, the dispatch row names the registered entry, and the sheet
// of the dam workbook is one page block with the header's value cells where
// the entry writes them.
TEST(DamFishMatrixSheets, EachHasItsEntryPageBlockAndHeaderCells)
{
    struct Part {
        int16_t yosiki;
        int32_t id;
        const char* sheet;
        const char* entry;
        const char* printArea;
        SurveyHeaderLayout header;
    };
    const Part parts[] = {
        {1, 106, "調査実施状況一覧表（環境区分・漁法別）", "G_ChosaJokyoItiran8_2", "$A$1:$O$33", KihonHeader::Jokyo},
        {2, 9, "調査地区別季節別調査対象環境区分別一覧表", "G_ChousaChikuKubunbetu", "$A$1:$W$43", KihonHeader::Chiku},
        {2, 10, "調査地区別季節別箇所別漁法別一覧表", "G_ChousaChikuGyohouetu", "$A$1:$W$42", KihonHeader::Chiku},
        {2, 13, "ダム湖環境エリア別確認状況一覧表", "G_DamukoBetuKakunin", "$A$1:$U$39",
         SurveyHeaderAt({1, 8, 13, 16, 19}, SurveyHeaderLayout::RiverOrDam::Dam)},
    };
    auto list = DamFishReportList();
    auto wb = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + TemplateFileName(1, 1, 1));
    ASSERT_TRUE(wb);
    for (const Part& p : parts) {
        const std::string at = p.sheet;
        const DispatchChoice choice = ChooseDispatchRow(p.yosiki, p.id, 1, 1, 1);
        ASSERT_TRUE(choice.row) << at;
        EXPECT_EQ(choice.row->entry, U(p.entry)) << at;
        EXPECT_TRUE(FindReportModule(U(p.entry))) << at;
        const auto row = list.find({p.yosiki, p.id});
        ASSERT_NE(row, list.end()) << at;
        EXPECT_EQ(row->second, U(p.sheet)) << at;
        xlsx::Worksheet* ws = wb->sheet(U(p.sheet));
        ASSERT_TRUE(ws) << at;
        EXPECT_EQ(ws->pageSetup().printArea, U(p.printArea)) << at;
        for (long c : {p.header.regionColumn, p.header.officeColumn, p.header.waterSystemColumn, p.header.riverOrDamColumn,
                       p.header.yearColumn})
            EXPECT_EQ(ws->mergeArea(2, int(c)).c1, int(c)) << at << " header column " << c;
        EXPECT_EQ(ws->text(1, int(p.header.riverOrDamColumn)), U("ダム名")) << at;
    }
}

class DistrictListTest : public FishReportTest {
protected:
    void columns(int count)
    {
        rows->clear(kClassColumns);
        for (int i = 0; i < count; ++i)
            rows->insert(kClassColumns, {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i + 1)},
                                         {U("分類"), Value(kColumns[i].kind)}, {U("名称"), Value(U(kColumns[i].name))},
                                         {U("調査地区"), Value(kColumns[i].district)}, {U("季節コード"), Value(kColumns[i].season)},
                                         {U("調査回"), Value(0)}, {U("調査箇所"), Value(i + 1)}});
    }
    // n species (目名 changes after the 20th, 科名 never), species i counted
    // in column i mod `columnCount` with i + 1 individuals (species 0: Null).
    QStringList species(int n, int columnCount)
    {
        const QStringList names = CatalogFishNames(sample->catalog(), n);
        EXPECT_EQ(names.size(), n);
        rows->clear(kClassSpecies);
        rows->clear(kClassCounts);
        for (int i = 0; i < names.size(); ++i) {
            rows->insert(kClassSpecies, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                                         {U("No"), Value(QString::number(i + 1))}, {U("目名"), Value(i < 20 ? U("コイ目") : U("ナマズ目"))},
                                         {U("科名"), Value(U("共通科"))}, {U("種名"), Value(names[i])}, {U("総合計"), Value(i + 1)}});
            const int c = i % columnCount;
            rows->insert(kClassCounts, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                                        {U("分類"), Value(kColumns[c].kind)},
                                        {U("個体数"), i == 0 ? Value() : Value(i + 1)}, {U("調査地区"), Value(kColumns[c].district)},
                                        {U("季節コード"), Value(kColumns[c].season)}, {U("調査回"), Value(0)},
                                        {U("調査箇所"), Value(c + 1)}});
        }
        return names;
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& printArea, int pages, QString* path = nullptr)
    {
        const QString written = run(2, 9, kClassListSheet);
        EXPECT_FALSE(written.isEmpty()) << messages().join(u'\n').toStdString();
        if (written.isEmpty()) return nullptr;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(written, kClassListSheet);
        if (!wb) return nullptr;
        EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, printArea) << label.toStdString();
        expectReaderSheet(written, kClassListSheet, true);
        expectPrintedPages(written, pages);
        if (path) *path = written;
        return wb;
    }
};

TEST_F(DistrictListTest, ColumnsAndSpeciesFillBlocksAndPages)
{
    start(SampleEdition::Dam);
    struct Case {
        int columns, species;
        const char* printArea;
        int pages;
    };
    for (const Case& c : {Case{15, 37, "$A$1:$W$43", 1}, Case{16, 38, "$A$1:$W$172", 4}, Case{16, 40, "$A$1:$W$172", 4}}) {
        columns(c.columns);
        const QStringList names = species(c.species, c.columns);
        label = QStringLiteral("columns_%1_species_%2").arg(c.columns).arg(c.species);
        const std::string at = label.toStdString();
        auto wb = make(U(c.printArea), c.pages);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 15), U("豊平峡ダム")) << at;
        // Heads of block 1: totals, the run of St.1's spring classes, a detail after a total.
        EXPECT_EQ(ws->text(4, 9), U("調査季節合計")) << at;
        EXPECT_EQ(ws->text(5, 9), U("春季\n合計")) << at;
        EXPECT_EQ(ws->mergeArea(5, 9).r2, 6) << at;
        EXPECT_EQ(ws->text(4, 10), U("調査地区合計")) << at;
        EXPECT_EQ(ws->text(4, 11), U("St.1")) << at;
        EXPECT_EQ(ws->mergeArea(4, 11).c2, 13) << at;
        EXPECT_EQ(ws->text(5, 11), U("春季\n調査")) << at;
        EXPECT_EQ(ws->mergeArea(5, 11).c2, 13) << at;
        EXPECT_EQ(ws->text(6, 12), U("淵")) << at;
        EXPECT_EQ(ws->text(4, 14), U("調査箇所合計")) << at;
        EXPECT_EQ(ws->text(5, 14), U("湛水域\n合計")) << at;
        EXPECT_EQ(ws->text(4, 15), U("St.1")) << at;  // heads again after a total
        EXPECT_EQ(ws->text(5, 15), U("春季\n調査")) << at;
        EXPECT_EQ(ws->mergeArea(4, 17).c2, 23) << at;  // St.2 over its classes to the block's end
        // Species part and counts: Null shows "0", a missing count nothing.
        EXPECT_EQ(ws->text(7, 7), names[0]) << at;
        EXPECT_EQ(ws->text(7, 9), U("0")) << at;
        EXPECT_EQ(ws->text(8, 10), U("2")) << at;
        EXPECT_EQ(ws->text(8, 9), QString()) << at;
        EXPECT_EQ(ws->text(7, 3), U("コイ目")) << at;
        EXPECT_EQ(ws->text(8, 3), QString()) << at;
        EXPECT_EQ(ws->text(8, 5), QString()) << at;
        EXPECT_EQ(ws->text(27, 3), U("ナマズ目")) << at;
        EXPECT_EQ(ws->text(27, 5), U("共通科")) << at;  // the family again under a new order
        if (c.columns == 16) {
            // Block 2 under page 1 (rows 44-86): column 16 heads afresh, the species part repeated.
            EXPECT_EQ(ws->text(43 + 4, 9), U("St.2")) << at;
            EXPECT_EQ(ws->text(43 + 5, 9), U("春季\n調査")) << at;
            EXPECT_EQ(ws->text(43 + 6, 9), U("湖岸8")) << at;
            EXPECT_EQ(ws->text(43 + 7, 7), names[0]) << at;
            EXPECT_EQ(ws->text(43 + 22, 9), U("16")) << at;  // species 15 counted in column 16
            // Page 2 (rows 87-172): the 38th species heads it with its order and family again.
            EXPECT_EQ(ws->text(86 + 7, 7), names[37]) << at;
            EXPECT_EQ(ws->text(86 + 7, 3), U("ナマズ目")) << at;
            EXPECT_EQ(ws->text(86 + 7, 5), U("共通科")) << at;
            EXPECT_EQ(ws->text(129 + 7, 7), names[37]) << at;
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{44, 87, 130})) << at;
        } else {
            EXPECT_EQ(ws->text(43, 7), names[36]) << at;
            EXPECT_TRUE(ws->rowBreaks().empty()) << at;
        }
    }
}

TEST_F(DistrictListTest, WithoutSpeciesTheSheetSaysSoAndACancelSavesNothing)
{
    start(SampleEdition::Dam);
    columns(3);
    rows->clear(kClassSpecies);
    label = U("class_no_data");
    const QString path = run(2, 9, kClassListSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kClassListSheet);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    expectPrintedPages(path, 1);

    species(60, 3);
    CancelWhileWriting cancel(kClassListSheet);
    EXPECT_TRUE(run(2, 9, kClassListSheet).isEmpty());
    EXPECT_TRUE(cancel.fired());
}

// A count table that cannot be read leaves no sheet of species without their
// counts passed off as made: the one box of the sheet, no workbook.
TEST_F(DistrictListTest, ACountTableThatCannotBeReadEndsTheSheetWithItsBox)
{
    start(SampleEdition::Dam);
    columns(3);
    species(5, 3);
    output->Execute(U("DROP TABLE ") + kClassCounts);
    label = U("class_no_counts");
    EXPECT_TRUE(run(2, 9, kClassListSheet).isEmpty());
    const QStringList shown = messages();
    EXPECT_EQ(shown.filter(U("[G_ChousaChikuKubunbetu]")).size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(workbookPath(kClassListSheet)));
}

TEST_F(DistrictListTest, TheDamSampleFromTheAggregationRun)
{
    aggregate(SampleEdition::Dam);
    auto first = output->OpenRecordset(U("SELECT 種名 FROM ") + kClassSpecies + U(" WHERE 業務コード=? ORDER BY 出力順"), kRsReadOnly,
                                       {Value(project.code)});
    ASSERT_FALSE(first->Eof()) << "the run wrote no species";
    const QString name = first->Fields(0).StrOr();
    first.reset();
    label = U("class_sample");
    const QString path = run(2, 9, kClassListSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kClassListSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(7, 7), name);
    EXPECT_FALSE(ws->text(4, 9).isEmpty());
    EXPECT_FALSE(openpyxlSheet(path, kClassListSheet).value(U("cells")).toObject().isEmpty());
    expectPrintedPages(path, int(ws->rowBreaks().size()) + 1);
}

}  // namespace

namespace {

const QString kMethodListSheet = U("調査地区別季節別箇所別漁法別一覧表");
const QString kMethodSpecies = U("T_魚類_調査地区別季節別箇所別漁法別一覧表_1");
const QString kMethodColumns = U("T_魚類_調査地区別季節別箇所別漁法別一覧表_2");
const QString kMethodCounts = U("T_魚類_調査地区別季節別箇所別漁法別一覧表_3");

struct MethodColumnSpec {
    int16_t kind;
    int32_t district, season, spot, method;
    const char* name;  // nullptr: Null
};

// The seven kinds: district, season, spot and method totals, details of
// St.1 in spring (two spots, the second twice), three season totals in a
// row, the lengths, a detail of a district without its total (St.9) with a
// Null spot name, and the details of St.2 up to sixteen columns.
const MethodColumnSpec kMethodColumnSpecs[] = {
    {0, 1, 0, 0, 0, "St.1"},   {1, 0, 1, 0, 0, "春季"},   {2, 0, 0, 1, 0, "瀬"},     {3, 0, 0, 0, 7, "投網"},
    {4, 1, 1, 1, 7, "瀬"},     {4, 1, 1, 2, 7, "淵"},     {4, 1, 1, 2, 7, "淵"},     {1, 0, 2, 0, 0, "夏季"},
    {1, 0, 3, 0, 0, "秋季"},   {5, 1, 0, 0, 0, "最大"},   {6, 1, 0, 0, 0, "最小"},   {4, 9, 1, 3, 7, nullptr},
    {0, 2, 0, 0, 0, "St.2"},   {4, 2, 1, 1, 7, "瀬"},     {4, 2, 1, 2, 7, "淵"},     {4, 2, 1, 3, 7, "ワンド"}};

class MethodListTest : public FishReportTest {
protected:
    void columns(int count)
    {
        rows->clear(kMethodColumns);
        for (int i = 0; i < count; ++i) {
            const MethodColumnSpec& c = kMethodColumnSpecs[i];
            rows->insert(kMethodColumns, {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i + 1)},
                                          {U("分類"), Value(c.kind)}, {U("調査地区"), Value(c.district)},
                                          {U("調査回"), Value(0)}, {U("季節コード"), Value(c.season)},
                                          {U("調査箇所"), Value(c.spot)}, {U("漁法"), Value(c.method)},
                                          {U("名称"), c.name ? Value(U(c.name)) : Value()}});
        }
    }
    QStringList species(int n, int columnCount)
    {
        const QStringList names = CatalogFishNames(sample->catalog(), n);
        rows->clear(kMethodSpecies);
        rows->clear(kMethodCounts);
        for (int i = 0; i < names.size(); ++i) {
            rows->insert(kMethodSpecies, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                                          {U("No"), Value(QString::number(i + 1))}, {U("目名"), Value(U("コイ目"))},
                                          {U("科名"), Value(U("コイ科"))}, {U("種名"), Value(names[i])}, {U("総合計"), Value(i + 1)}});
            const MethodColumnSpec& c = kMethodColumnSpecs[i % columnCount];
            rows->insert(kMethodCounts, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                                         {U("分類"), Value(c.kind)}, {U("個体数"), i == 0 ? Value() : Value(i + 1)},
                                         {U("調査地区"), Value(c.district)}, {U("調査回"), Value(0)},
                                         {U("季節コード"), Value(c.season)}, {U("調査箇所"), Value(c.spot)},
                                         {U("漁法"), Value(c.method)}});
        }
        return names;
    }
};

TEST_F(MethodListTest, TheSevenKindsHeadTheirColumnsAndBlocksAndPagesFollow)
{
    start(SampleEdition::Dam);
    struct Case {
        int columns, species;
        const char* printArea;
        int pages;
    };
    for (const Case& c : {Case{15, 35, "$A$1:$W$42", 1}, Case{16, 36, "$A$1:$W$168", 4}}) {
        columns(c.columns);
        const QStringList names = species(c.species, c.columns);
        label = QStringLiteral("method_columns_%1_species_%2").arg(c.columns).arg(c.species);
        const std::string at = label.toStdString();
        const QString path = run(2, 10, kMethodListSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kMethodListSheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.printArea)) << at;
        EXPECT_EQ(ws->text(2, 15), U("豊平峡ダム")) << at;
        // District total: label over rows 4-6, its name in row 7.
        EXPECT_EQ(ws->text(4, 9), U("調査地区合計")) << at;
        EXPECT_EQ(ws->mergeArea(4, 9).r2, 6) << at;
        EXPECT_EQ(ws->text(7, 9), U("St.1")) << at;
        // Season, spot and method totals: label in row 4, name and 合計 over rows 5-7.
        EXPECT_EQ(ws->text(4, 10), U("調査季節合計")) << at;
        EXPECT_EQ(ws->text(5, 10), U("春季\n合計")) << at;
        EXPECT_EQ(ws->mergeArea(5, 10).r2, 7) << at;
        EXPECT_EQ(ws->text(4, 11), U("調査箇所合計")) << at;
        EXPECT_EQ(ws->text(4, 12), U("漁法合計")) << at;
        EXPECT_EQ(ws->text(5, 12), U("投網\n合計")) << at;
        // Details of St.1 in spring: district and season over three, spots 瀬 and 淵 (twice), the method.
        EXPECT_EQ(ws->text(4, 13), U("St.1")) << at;
        EXPECT_EQ(ws->mergeArea(4, 13).c2, 15) << at;
        EXPECT_EQ(ws->text(5, 13), U("春季調査")) << at;
        EXPECT_EQ(ws->mergeArea(5, 13).c2, 15) << at;
        EXPECT_EQ(ws->text(6, 13), U("瀬")) << at;
        EXPECT_EQ(ws->text(6, 14), U("淵")) << at;
        EXPECT_EQ(ws->mergeArea(6, 14).c2, 15) << at;
        EXPECT_EQ(ws->text(7, 13), U("投網")) << at;
        // Three season totals in a row: one label merged over them, each its own name.
        EXPECT_EQ(ws->text(4, 16), U("調査季節合計")) << at;
        EXPECT_EQ(ws->mergeArea(4, 16).c2, 17) << at;
        EXPECT_EQ(ws->text(5, 17), U("秋季\n合計")) << at;
        // Lengths under their district's head.
        EXPECT_EQ(ws->text(4, 18), U("St.1")) << at;
        EXPECT_EQ(ws->mergeArea(4, 18).c2, 19) << at;
        EXPECT_EQ(ws->text(5, 18), U("最大長\n(cm)")) << at;
        EXPECT_EQ(ws->text(5, 19), U("最小長\n(cm)")) << at;
        // A district without its total: an empty head of its own; a Null spot name shows "0".
        EXPECT_EQ(ws->text(4, 20), QString()) << at;
        EXPECT_EQ(ws->mergeArea(4, 20).c1, 20) << at;
        EXPECT_EQ(ws->text(6, 20), U("0")) << at;
        // Counts: Null "0", missing nothing.
        EXPECT_EQ(ws->text(8, 9), U("0")) << at;
        EXPECT_EQ(ws->text(9, 10), U("2")) << at;
        EXPECT_EQ(ws->text(9, 9), QString()) << at;
        EXPECT_EQ(ws->text(8, 7), names[0]) << at;
        if (c.columns == 16) {
            EXPECT_EQ(ws->text(42 + 4, 9), U("St.2")) << at;  // column 16 heads block 2 afresh
            EXPECT_EQ(ws->text(42 + 6, 9), U("ワンド")) << at;
            EXPECT_EQ(ws->text(42 + 8, 7), names[0]) << at;
            EXPECT_EQ(ws->text(84 + 8, 7), names[35]) << at;   // the 36th species heads the second set
            EXPECT_EQ(ws->text(84 + 8, 3), U("コイ目")) << at;
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{43, 85, 127})) << at;
        }
        expectReaderSheet(path, kMethodListSheet, true);
        expectPrintedPages(path, c.pages);
    }
}

TEST_F(MethodListTest, WithoutColumnsOrSpeciesAndACancel)
{
    start(SampleEdition::Dam);
    rows->clear(kMethodColumns);
    const QStringList names = species(3, 1);
    rows->clear(kMethodColumns);
    label = U("method_no_columns");
    QString path = run(2, 10, kMethodListSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kMethodListSheet);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(8, 7), names[0]);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$W$42"));
    expectPrintedPages(path, 1);

    rows->clear(kMethodSpecies);
    label = U("method_no_data");
    path = run(2, 10, kMethodListSheet);
    ASSERT_FALSE(path.isEmpty());
    wb = reopen(path, kMethodListSheet);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));

    columns(4);
    species(80, 4);
    CancelWhileWriting cancel(kMethodListSheet);
    EXPECT_TRUE(run(2, 10, kMethodListSheet).isEmpty());
    EXPECT_TRUE(cancel.fired());
}

TEST_F(MethodListTest, TheDamSampleFromTheAggregationRun)
{
    aggregate(SampleEdition::Dam);
    auto first = output->OpenRecordset(U("SELECT 種名 FROM ") + kMethodSpecies + U(" WHERE 業務コード=? ORDER BY 出力順"), kRsReadOnly,
                                       {Value(project.code)});
    ASSERT_FALSE(first->Eof()) << "the run wrote no species";
    const QString name = first->Fields(0).StrOr();
    first.reset();
    label = U("method_sample");
    const QString path = run(2, 10, kMethodListSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kMethodListSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(8, 7), name);
    EXPECT_FALSE(ws->text(4, 9).isEmpty());
    expectPrintedPages(path, int(ws->rowBreaks().size()) + 1);
}

}  // namespace
