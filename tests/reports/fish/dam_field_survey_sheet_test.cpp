// The dam edition's fish field survey sheet of the river-type districts
// (現地調査票1-1, 現地調査 103): the sample survey's sheet, and report rows
// shaped to show its page rules and values: a district without spots and a
// spot without methods give no page, the next page shows its own district,
// a method's sixteenth catch and seventh person go on a continuation page,
// the occasion's notes stand on every page of its methods, and the values
// the dam sheet prints its own way.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/xlsx/Worksheet.h"

namespace fendle::test {
namespace {

constexpr int kPage = 49;

class DamFieldSurveySheetTest : public FishReportTest {
protected:
    const QString sheet = U("現地調査票1-1");

    OutputRow keys(int district, int spot) const
    {
        return {{U("業務コード"), Value(project.code)}, {U("調査地区"), Value(district)}, {U("調査回"), Value(1)},
                {U("箇所番号"), Value(spot)}};
    }
    void add(const char* table, OutputRow row, const OutputRow& more)
    {
        row.insert(row.end(), more.begin(), more.end());
        rows->insert(U(table), row);
    }

    // Districts 1 and 2: district 1 has no spot; district 2 has spot 1
    // without a method and spot 2 with method 1 (catch1 rows) and method 2
    // (catch2 rows); the catch rows in `tall` get a remark of many lines.
    void shapeRows(int catch1, int catch2, const std::set<int>& tall = {})
    {
        for (const char* t : {"T_魚類_現地調査票1", "T_魚類_現地調査票3", "T_魚類_現地調査票4", "T_魚類_現地調査票5"}) rows->clear(U(t));
        rows->clear(U("T_調査担当者一覧"));
        for (int d : {1, 2})
            rows->insert(U("T_魚類_現地調査票1"), {{U("業務コード"), Value(project.code)},
                                                   {U("出力順"), Value(d)},
                                                   {U("調査地区"), Value(d)},
                                                   {U("地区番号"), Value(QStringLiteral("St.%1").arg(d))},
                                                   {U("地区名"), Value(QStringLiteral("地区%1").arg(d))},
                                                   {U("ダム湖環境エリア区分"), Value(U("流入部"))}});
        for (int s : {1, 2})
            add("T_魚類_現地調査票3", keys(2, s),
                {{U("出力順"), Value(s)},
                 {U("季節"), Value(U("春季"))},
                 {U("季節コード"), Value(1)},
                 {U("調査年月日1"), Value(U("2026/05/10"))},
                 {U("特記事項"), Value(QStringLiteral("箇所%1の特記事項").arg(s))}});
        names = CatalogFishNames(sample->catalog(), 20);
        int order = 0;
        for (int m : {1, 2}) {
            add("T_魚類_現地調査票4", keys(2, 2),
                {{U("出力順"), Value(m)},
                 {U("方法ID"), Value(m)},
                 {U("魚類調査方法コード"), Value(m)},
                 {U("調査方法"), Value(m == 1 ? U("投網") : U("タモ網"))}});
            const int n = m == 1 ? catch1 : catch2;
            for (int i = 0; i < n; ++i) {
                const bool isTall = m == 2 && tall.count(i);
                add("T_魚類_現地調査票5", keys(2, 2),
                    {{U("出力順"), Value(++order)},
                     {U("方法ID"), Value(m)},
                     {U("魚類調査方法コード"), Value(m)},
                     {U("種名"), Value(names[i % names.size()])},
                     {U("個体数"), Value(i + 1)},
                     {U("備考"), Value(isTall ? U("一\n二\n三\n四\n五\n六") : U("成魚"))}});
            }
        }
    }
    void staff(int role, const QString& name, int order)
    {
        // No table number: the dam sheet reads the spot's staff whatever their table.
        add("T_調査担当者一覧", keys(2, 2),
            {{U("区分"), Value(role)}, {U("氏名"), Value(name)}, {U("所属"), Value(U("ダム管理所"))}, {U("整列番号"), Value(order)}});
    }

    std::unique_ptr<xlsx::Workbook> make(const char* caseLabel, QString* pathOut = nullptr)
    {
        label = U(caseLabel);
        const QString path = run(1, 103, sheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (pathOut) *pathOut = path;
        return path.isEmpty() ? nullptr : reopen(path, sheet);
    }

    QStringList names;
};

TEST_F(DamFieldSurveySheetTest, TheSampleSheetShowsEachRiverTypeDistrictWithTheDamHeader)
{
    start(SampleEdition::Dam);
    QString path;
    auto wb = make("sample", &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const KihonRecord& k = ReportLib.KihonData;
    const long lastRow = PrintAreaLastRow(ws);
    ASSERT_GT(lastRow, 0);
    ASSERT_EQ(lastRow % kPage, 0);
    const long pages = lastRow / kPage;
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AG$%1").arg(lastRow));
    // Every page: the dam header, a district of the table, a method.
    QSet<QString> districts;
    auto d = output->OpenRecordset(U("SELECT 地区番号, ダム湖環境エリア区分 FROM T_魚類_現地調査票1 WHERE 業務コード=?"), kRsReadOnly,
                                   {project.code});
    QMap<QString, QString> areaOf;
    for (; !d->Eof(); d->MoveNext()) areaOf[d->Fields(0).StrOr()] = d->Fields(1).StrOr();
    ASSERT_FALSE(areaOf.isEmpty());
    expectDamHeader(ws, {1, 9, 16, 22, 28});
    int noAirPages = 0;
    for (long p = 0; p < pages; ++p) {
        const int base = int(p * kPage);
        EXPECT_EQ(ws->text(base + 2, 22), k.ダム名) << p;
        const QString district = ws->text(base + 5, 4);
        EXPECT_TRUE(areaOf.contains(district)) << p << " " << district.toStdString();
        EXPECT_EQ(ws->text(base + 5, 14), areaOf.value(district)) << p;
        EXPECT_FALSE(ws->text(base + 21, 4).isEmpty()) << p;
        // Spot 1-1-2 of the sample took no air temperature: nothing, no "℃" alone.
        const bool noAir = ws->text(base + 18, 4) == U("1") && ws->text(base + 8, 4) == U("2");
        noAirPages += noAir ? 1 : 0;
        if (noAir)
            EXPECT_TRUE(ws->text(base + 18, 28).isEmpty()) << p;
        else
            EXPECT_TRUE(ws->text(base + 18, 28).endsWith(U("℃"))) << p;
        districts << district;
    }
    EXPECT_GT(noAirPages, 0);
    EXPECT_FALSE(k.ダム名.isEmpty());
    for (long r = 1; r <= lastRow; ++r) EXPECT_TRUE(ws->text(int(r), 34).isEmpty()) << r;
    const QJsonObject dumped = openpyxlSheet(path, sheet);
    EXPECT_EQ(dumped.value(U("cells")).toObject().value(U("V2")).toObject().value(U("v")).toString(), k.ダム名);
    expectPrintedPages(path, int(pages));
}

TEST_F(DamFieldSurveySheetTest, PagesOfTwoMethodsWithContinuationsCarryTheirDistrictAndNotes)
{
    start(SampleEdition::Dam);
    shapeRows(16, 15);
    // Two 調査責任者, four 調査担当者, one 同定者: the 同定者 is the seventh person.
    staff(1, U("責任一"), 1);
    staff(1, U("責任二"), 2);
    for (int i = 1; i <= 4; ++i) staff(3, QStringLiteral("担当%1").arg(i), i);
    staff(2, U("同定一"), 1);
    QString path;
    auto wb = make("2methods", &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // District 1 and spot 1 make no page: each method and its continuation
    // page (method 1 for its 16th catch and 7th person, method 2 for its 7th person).
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AG$196"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{50, 99, 148}));
    for (int page : {0, 1, 2, 3}) {
        SCOPED_TRACE(page + 1);
        const int base = kPage * page;
        EXPECT_EQ(ws->text(base + 5, 4), U("St.2"));  // its own district, not the one dropped before it
        EXPECT_EQ(ws->text(base + 5, 14), U("流入部"));
        EXPECT_EQ(ws->text(base + 8, 4), U("2"));
        EXPECT_EQ(ws->text(base + 41, 4), U("箇所2の特記事項"));  // the notes on every page
        EXPECT_EQ(ws->text(base + 21, 4), page < 2 ? U("投網") : U("タモ網"));
        EXPECT_EQ(ws->text(base + 2, 22), ReportLib.KihonData.ダム名);
    }
    // Catch 1-15 of method 1 on page 1, the 16th on the continuation page.
    EXPECT_EQ(ws->text(39, 5), names[14]);
    EXPECT_EQ(ws->text(kPage + 25, 5), names[15]);
    EXPECT_TRUE(ws->text(kPage + 26, 5).isEmpty());
    // Method 2's fifteen fill its page exactly; its continuation page has no catch.
    EXPECT_EQ(ws->text(2 * kPage + 39, 5), names[14]);
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 2 * kPage + 25, 2 * kPage + 39), 225.0);
    EXPECT_TRUE(ws->text(3 * kPage + 25, 5).isEmpty());
    // Staff: six on the method's page, the 同定者 on its continuation page.
    for (int first : {0, 2 * kPage}) {
        EXPECT_EQ(ws->text(first + 42, 20), U("調査責任者"));
        EXPECT_TRUE(ws->isMerged(first + 43, 20));
        EXPECT_EQ(ws->text(first + 44, 20), U("調査担当者"));
        EXPECT_TRUE(ws->isMerged(first + 47, 20));
        EXPECT_EQ(ws->text(first + 47, 23), U("担当4"));
        EXPECT_EQ(ws->text(first + kPage + 42, 20), U("同定者"));
        EXPECT_EQ(ws->text(first + kPage + 42, 28), U("ダム管理所"));
        EXPECT_TRUE(ws->text(first + kPage + 43, 23).isEmpty());
    }
    expectPrintedPages(path, 4);
}

TEST_F(DamFieldSurveySheetTest, ATallCatchRowBeforeTheFifteenthMovesToAContinuationPage)
{
    start(SampleEdition::Dam);
    shapeRows(1, 15, {13});
    QString path;
    auto wb = make("tall14th", &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Method 2 starts on page 2; its 14th row no longer fits beside 13 rows of 15 pt.
    const int base = kPage;
    EXPECT_EQ(ws->text(base + 37, 5), names[12]);
    EXPECT_TRUE(ws->text(base + 38, 5).isEmpty());
    EXPECT_DOUBLE_EQ(RowsHeight(ws, base + 25, base + 39), 225.0);
    EXPECT_EQ(ws->text(2 * kPage + 25, 5), names[13]);
    EXPECT_GT(ws->rowHeight(2 * kPage + 25), 15.0);
    EXPECT_EQ(ws->text(2 * kPage + 26, 5), names[14]);
    EXPECT_EQ(ws->text(2 * kPage + 21, 4), U("タモ網"));
    EXPECT_EQ(ws->text(2 * kPage + 41, 4), U("箇所2の特記事項"));
    // The list's last page keeps the printed height of its page.
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 2 * kPage + 25, 2 * kPage + 40), RowsHeight(ws, 25, 40));
    // The two rows the 14th left on page 2 print as the template's catch
    // rows 14 and 15 (merged, numbered), and so does every catch row shown.
    EXPECT_EQ(ws->text(base + 38, 1), U("14"));
    EXPECT_EQ(ws->text(base + 39, 1), U("15"));
    EXPECT_TRUE(ws->isMerged(base + 39, 5));
    EXPECT_EQ(ExpectListRowsAsTemplate(ws, sheet, kPage, 25, 39, 33), 3);
    expectPrintedPages(path, 3);
}

TEST_F(DamFieldSurveySheetTest, ValuesOfTheDamSheet)
{
    start(SampleEdition::Dam);
    struct Case {
        const char* name;
        OutputRow district, spot, method, catchRow;
        std::vector<std::tuple<int, int, QString>> cells;  // page row, column, text
    };
    const std::vector<Case> cases = {
        {"nothing measured prints nothing, a count not entered 0", {}, {}, {}, {},
         {{11, 4, QString()}, {11, 23, QString()}, {11, 29, QString()}, {18, 28, QString()}, {25, 18, U("0")},
          {25, 22, QString()}, {25, 24, QString()}, {5, 17, QString()}, {5, 11, QString()}, {5, 23, U("無")}}},
        {"measured zeros print 0, a depth or a length of 0 nothing",
         {},
         {{U("流速1"), Value(0.0)}, {U("水深"), Value(0.0)}, {U("水温"), Value(0.0)}, {U("気温"), Value(0.0)}},
         {}, {{U("最大長"), Value(0.0)}, {U("最小長"), Value(0.0)}},
         {{11, 4, U("0.0")}, {11, 23, QString()}, {11, 29, U("0.0")}, {18, 28, U("0℃")}, {25, 22, QString()}, {25, 24, QString()}}},
        {"measured values",
         {{U("距離1"), Value(1.2)}, {U("距離2"), Value(3.4)}, {U("河床勾配"), Value(250)}, {U("汽水域の有無"), Value(2)}},
         {{U("流速1"), Value(0.25)}, {U("水深"), Value(1.5)}, {U("水温"), Value(12.25)}, {U("気温"), Value(18.5)},
          {U("調査時刻1"), Value(U("09:30:00"))}, {U("調査時刻2"), Value(U("11:05:00"))},
          {U("調査年月日1"), Value(U("2016/06/01"))}, {U("調査年月日2"), Value(U("2016/06/03"))}},
         {}, {{U("最大長"), Value(12.5)}, {U("最小長"), Value(3)}},
         {{5, 11, U("1.2～3.4")}, {5, 17, U("1/250")}, {5, 26, U("不明")}, {11, 4, U("0.3")}, {11, 23, U("1.5")},
          {11, 29, U("12.3")}, {18, 28, U("18.5℃")}, {18, 18, U("09:30")}, {18, 21, U("11:05")},
          {18, 10, U("2016年6月1日～\n6月3日")}, {25, 22, U("12.5")}, {25, 24, U("3")}}},
        {"other texts by code",
         {{U("汽水域の有無"), Value(3)}},
         {{U("季節"), Value(U("その他"))}, {U("季節コード"), Value(9)}, {U("季節その他"), Value(U("梅雨期"))},
          {U("風の状況"), Value(U("その他"))}, {U("風の状況コード"), Value(99)}, {U("風の状況その他"), Value(U("突風"))},
          {U("天候"), Value(U("晴"))}, {U("天候コード"), Value(1)}},
         {}, {},
         {{18, 7, U("梅雨期")}, {18, 31, U("突風")}, {18, 24, U("晴")}, {5, 26, QString()}}},
        {"gear and effort",
         {}, {},
         {{U("捕獲方法"), Value(U("刺網"))}, {U("規格1"), Value(U("目合"))}, {U("規格_数1"), Value(U("12mm"))},
          {U("規格2"), Value(U("長さ"))}, {U("規格_数2"), Value(U("30m"))}, {U("規格3"), Value(U("高さ"))},
          {U("規格_数3"), Value(U("2m"))}, {U("努力量1"), Value(U("回"))}, {U("努力量_数1"), Value(U("10"))},
          {U("努力量2"), Value(U("分"))}, {U("努力量_数2"), Value(U("30"))}},
         {},
         {{21, 10, U("刺網、 目合 12mm、長さ 30m、高さ 2m")}, {21, 21, U("10回\n30分")}}},
        {"effort without its first measure",
         {}, {},
         {{U("努力量2"), Value(U("分"))}, {U("努力量_数2"), Value(U("45"))}, {U("規格1"), Value(U("目合"))},
          {U("規格_数1"), Value(U("5mm"))}},
         {},
         {{21, 21, U("45分")}, {21, 10, U("目合 5mm")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"T_魚類_現地調査票1", "T_魚類_現地調査票3", "T_魚類_現地調査票4", "T_魚類_現地調査票5"}) rows->clear(U(t));
        add("T_魚類_現地調査票1", {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(1)}, {U("調査地区"), Value(2)}},
            c.district);
        add("T_魚類_現地調査票3", keys(2, 2), c.spot);
        OutputRow method = {{U("方法ID"), Value(1)}, {U("魚類調査方法コード"), Value(1)}, {U("調査方法"), Value(U("刺網"))}};
        method.insert(method.end(), c.method.begin(), c.method.end());
        add("T_魚類_現地調査票4", keys(2, 2), method);
        OutputRow catchRow = {{U("方法ID"), Value(1)}, {U("魚類調査方法コード"), Value(1)}, {U("種名"), Value(U("ウグイ"))}};
        catchRow.insert(catchRow.end(), c.catchRow.begin(), c.catchRow.end());
        add("T_魚類_現地調査票5", keys(2, 2), catchRow);
        auto wb = make(c.name);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AG$49"));
        for (const auto& [row, col, text] : c.cells)
            EXPECT_EQ(ws->text(row, col), text) << "row " << row << " column " << col;
    }
}

TEST_F(DamFieldSurveySheetTest, NoDistrictsLeaveTheTemplatePageWithItsMessage)
{
    start(SampleEdition::Dam);
    rows->clear(U("T_魚類_現地調査票1"));
    auto wb = make("nodata");
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(ws->rowBreaks().empty());
}

TEST_F(DamFieldSurveySheetTest, CancelWhileTheSheetIsWrittenSavesNothing)
{
    start(SampleEdition::Dam);
    shapeRows(16, 15);
    CancelWhileWriting cancel(sheet);
    boxes.reset();
    boxes = std::make_unique<ScriptedMessages>();
    // The dam edition makes its reports from the selection window's run.
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_TRUE(CreateExcelMain(kChohyoCreate, 1, {103}, nullptr));
    EXPECT_TRUE(cancel.fired());
    EXPECT_FALSE(QFileInfo::exists(workbookPath(sheet)));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith(U("終了しました。")));
}

}  // namespace
}  // namespace fendle::test
