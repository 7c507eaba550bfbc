// The fish field survey sheet (現地調査票) over report rows shaped to show
// its page rules: a district without spots and a spot without methods give
// no page, a method's sixteenth species and seventh person in charge go on a
// continuation page that repeats the heading rows, a role's label spans its
// rows on a page, and a spot without depth or temperature shows them empty.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/Style.h"
#include "support/PrintedCells.h"
#include "support/PrintedPages.h"
#include "platform/xlsx/Worksheet.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

namespace fendle::test {
namespace {

class FieldSurveySheetTest : public FishReportTest {
protected:
    const QString sheet = U("現地調査票");

    // The project's field survey rows replaced by districts 1 and 2: district 1
    // has no spot; district 2 has spot 1 (round 1) without a method and spot 2
    // (round 1) with one method and `species` species; the species in
    // `tall` (from 0) get a remark of six lines.
    void shapeRows(int species, bool depthAndTemperature, const std::set<int>& tall = {})
    {
        for (const char* t : {"T_魚類_現地調査票1", "T_魚類_現地調査票3", "T_魚類_現地調査票4", "T_魚類_現地調査票5"}) rows->clear(U(t));
        rows->clear(U("T_調査担当者一覧"));
        int order = 0;
        for (int d : {1, 2})
            rows->insert(U("T_魚類_現地調査票1"), {{U("業務コード"), Value(project.code)},
                                                   {U("出力順"), Value(++order)},
                                                   {U("調査地区"), Value(d)},
                                                   {U("地区番号"), Value(QStringLiteral("St.%1").arg(d))},
                                                   {U("地区名"), Value(QStringLiteral("地区%1").arg(d))}});
        for (int s : {1, 2}) {
            OutputRow spot = {{U("業務コード"), Value(project.code)},
                              {U("出力順"), Value(s)},
                              {U("調査地区"), Value(2)},
                              {U("調査回"), Value(1)},
                              {U("箇所番号"), Value(s)},
                              {U("季節"), Value(U("春季"))},
                              {U("調査年月日1"), Value(U("2026/05/10"))},
                              {U("特記事項"), Value(QStringLiteral("箇所%1の特記事項").arg(s))}};
            if (depthAndTemperature) {
                spot.push_back({U("水深"), Value(35)});
                spot.push_back({U("水温"), Value(12.25)});
            }
            rows->insert(U("T_魚類_現地調査票3"), spot);
        }
        rows->insert(U("T_魚類_現地調査票4"), {{U("業務コード"), Value(project.code)},
                                               {U("出力順"), Value(1)},
                                               {U("調査地区"), Value(2)},
                                               {U("調査回"), Value(1)},
                                               {U("箇所番号"), Value(2)},
                                               {U("方法ID"), Value(1)},
                                               {U("魚類調査方法コード"), Value(1)},
                                               {U("調査方法"), Value(U("投網"))}});
        names = CatalogFishNames(sample->catalog(), species);
        ASSERT_EQ(names.size(), species);
        for (int i = 0; i < species; ++i)
            rows->insert(U("T_魚類_現地調査票5"), {{U("業務コード"), Value(project.code)},
                                                   {U("出力順"), Value(i + 1)},
                                                   {U("調査地区"), Value(2)},
                                                   {U("調査回"), Value(1)},
                                                   {U("箇所番号"), Value(2)},
                                                   {U("方法ID"), Value(1)},
                                                   {U("魚類調査方法コード"), Value(1)},
                                                   {U("種名"), Value(names[i])},
                                                   {U("個体数"), Value(i + 1)},
                                                   {U("備考"), tall.count(i) ? Value(U("一\n二\n三\n四\n五\n六")) : Value::null()}});
    }
    void staff(int role, const QString& name, int order)
    {
        rows->insert(U("T_調査担当者一覧"), {{U("業務コード"), Value(project.code)},
                                             {U("調査地区"), Value(2)},
                                             {U("調査回"), Value(1)},
                                             {U("箇所番号"), Value(2)},
                                             {U("テーブル番号"), Value(3008)},
                                             {U("区分"), Value(role)},
                                             {U("氏名"), Value(name)},
                                             {U("所属"), Value(U("河川調査室"))},
                                             {U("整列番号"), Value(order)}});
    }
    // The sheet made under the label, without a message, and reopened; its file in path.
    std::unique_ptr<xlsx::Workbook> make(const QString& name, QString& path)
    {
        label = name;
        path = run(1, 101, sheet);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path.isEmpty() ? nullptr : reopen(path, sheet);
    }
    static bool mergedExactly(const xlsx::Worksheet* ws, const xlsx::CellRect& rc)
    {
        for (const xlsx::CellRect& m : ws->merges())
            if (m == rc) return true;
        return false;
    }

    QStringList names;
};

TEST_F(FieldSurveySheetTest, SixteenthSpeciesAndSeventhPersonGoOnAContinuationPageOnlyForTheSpotWithAMethod)
{
    start(SampleEdition::River);
    shapeRows(16, true);
    // Two 調査責任者, four 調査担当者, one 同定者: the 同定者 is the seventh person.
    staff(1, U("責任一"), 1);
    staff(1, U("責任二"), 2);
    for (int i = 1; i <= 4; ++i) staff(3, QStringLiteral("担当%1").arg(i), i);
    staff(2, U("同定一"), 1);
    QString path;
    auto wb = make(U("16species_7staff"), path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);

    // District 1 (no spot) and spot 1 (no method) make no page: two pages of spot 2.
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AG$98"));
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{50});
    for (int page : {0, 1}) {
        SCOPED_TRACE(page + 1);
        const int base = 49 * page;
        EXPECT_EQ(ws->text(base + 5, 4), U("St.2"));
        EXPECT_EQ(ws->text(base + 8, 4), U("2"));
        EXPECT_EQ(ws->text(base + 18, 4), U("1"));
        EXPECT_EQ(ws->text(base + 18, 7), U("春季"));
        EXPECT_EQ(ws->text(base + 21, 4), U("投網"));
        EXPECT_EQ(ws->text(base + 2, 22), ReportLib.KihonData.河川名);
    }
    // The remarks stand on the spot's first page only.
    EXPECT_EQ(ws->text(41, 4), U("箇所2の特記事項"));
    EXPECT_TRUE(ws->text(49 + 41, 4).isEmpty());
    // Species 1-15 on page 1, the 16th at the top of page 2's species rows.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(ws->text(25 + i, 5), names[i]) << i;
    EXPECT_EQ(ws->text(49 + 25, 5), names[15]);
    EXPECT_EQ(ws->text(49 + 25, 18), U("16"));
    EXPECT_TRUE(ws->text(49 + 26, 5).isEmpty());
    // Staff: six rows on page 1, the 同定者 on page 2; each role's label spans its rows.
    const QStringList roles = {U("調査責任者"), U("調査責任者"), U("調査担当者"), U("調査担当者"), U("調査担当者"), U("調査担当者")};
    const QStringList people = {U("責任一"), U("責任二"), U("担当1"), U("担当2"), U("担当3"), U("担当4")};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ws->text(42 + i, 23), people[i]) << i;
        if (i == 0 || roles[i] != roles[i - 1]) {
            EXPECT_EQ(ws->text(42 + i, 20), roles[i]) << i;
        }
    }
    EXPECT_EQ(ws->text(49 + 42, 20), U("同定者"));
    EXPECT_EQ(ws->text(49 + 42, 23), U("同定一"));
    EXPECT_EQ(ws->text(49 + 42, 28), U("河川調査室"));
    EXPECT_TRUE(ws->isMerged(43, 20));
    EXPECT_TRUE(ws->isMerged(47, 20));
    EXPECT_FALSE(mergedExactly(ws, {43, 20, 44, 22})) << "no label spans two roles";
    // Depth as stored, temperature with one decimal.
    EXPECT_EQ(ws->text(11, 23), U("35"));
    EXPECT_EQ(ws->text(11, 29), U("12.3"));
    expectPrintedPages(path, 2);
}

TEST_F(FieldSurveySheetTest, FifteenSpeciesFillOnePageAndASpotWithoutDepthOrTemperatureShowsThemEmpty)
{
    start(SampleEdition::River);
    shapeRows(15, false);
    staff(1, U("責任一"), 1);
    QString path;
    auto wb = make(U("15species"), path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AG$49"));
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_EQ(ws->text(39, 5), names[14]);
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 25, 39), 225.0);
    EXPECT_TRUE(ws->text(11, 23).isEmpty());
    EXPECT_TRUE(ws->text(11, 29).isEmpty());
    EXPECT_EQ(ws->text(42, 20), U("調査責任者"));
    expectPrintedPages(path, 1);
}

// The 14th species, too tall for what 13 rows leave of the page, moves to a
// continuation page: the page it leaves prints its last two catch rows as the
// template's, merged and numbered 14 and 15, as every catch row shown does.
TEST_F(FieldSurveySheetTest, ARowThatMovesOnLeavesTheTemplatesNumberedCatchRows)
{
    start(SampleEdition::River);
    shapeRows(15, false, {13});
    QString path;
    auto wb = make(U("tall14th"), path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(37, 5), names[12]);
    EXPECT_EQ(ws->text(49 + 25, 5), names[13]);
    EXPECT_EQ(ws->text(38, 1), U("14"));
    EXPECT_EQ(ws->text(39, 1), U("15"));
    EXPECT_TRUE(ws->text(38, 5).isEmpty());
    EXPECT_EQ(ExpectListRowsAsTemplate(ws, sheet, 49, 25, 39, 33), 2);
    expectPrintedPages(path, 2);
}

// What was not measured prints nothing and a measured 0 prints 0 under the
// unit its heading gives, the unit the spot form takes; a water depth or a
// length is never 0, so a stored 0 (older rows) prints nothing; the hours of
// the round need both times.
TEST_F(FieldSurveySheetTest, ValuesTheSpotFormTookUnderTheirUnitsAndHoursOnlyOfBothTimes)
{
    start(SampleEdition::River);
    struct Case {
        const char* name;
        std::optional<double> speed, depth, temperature, maxLength;
        const char *time1, *time2;
        const char *speedText, *depthText, *temperatureText, *lengthText, *hours;
    } cases[] = {
        {"nothing measured", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "10:00", "", "", "", "", "", ""},
        {"measured zeros", 0.0, 0.0, 0.0, 0.0, "", "11:30", "0", "", "0.0", "", ""},
        {"measured", 60.0, 35.0, 12.25, 18.5, "09:30", "11:00", "60", "35", "12.3", "18.5", "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shapeRows(1, false);
        staff(1, U("責任一"), 1);
        const auto v = [](const std::optional<double>& q) { return q ? Value(*q) : Value::null(); };
        output->Execute(U("UPDATE T_魚類_現地調査票3 SET 流速1=?, 水深=?, 水温=?, 調査時刻1=?, 調査時刻2=? WHERE 業務コード=? AND 箇所番号=2"),
                        {v(c.speed), v(c.depth), v(c.temperature), Value(U(c.time1)), Value(U(c.time2)), Value(project.code)});
        output->Execute(U("UPDATE T_魚類_現地調査票5 SET 最大長=?, 最小長=? WHERE 業務コード=?"),
                        {v(c.maxLength), v(c.maxLength), Value(project.code)});
        QString path;
        auto wb = make(U(c.name), path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(11, 4), U(c.speedText));
        EXPECT_EQ(ws->text(11, 23), U(c.depthText));
        EXPECT_EQ(ws->text(11, 29), U(c.temperatureText));
        EXPECT_EQ(ws->text(18, 26), U(c.hours));
        EXPECT_EQ(ws->text(25, 22), U(c.lengthText));
        EXPECT_EQ(ws->text(25, 24), U(c.lengthText));
        // The headings: the units of the spot form (cm/s, cm, ℃) and hours.
        EXPECT_EQ(ws->text(10, 4), U("流速(cm/s)"));
        EXPECT_EQ(ws->text(10, 23), U("水深(cm)"));
        EXPECT_EQ(ws->text(10, 29), U("水温(℃)"));
        EXPECT_EQ(ws->text(17, 26), U("調査時間(h)"));
    }
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

// The 29 water-edge headings of page row 14 stand as stacked vertical text
// (each character a line): on every page, first and continuation, the row is
// as high as the longest heading's characters need, one line of the cell's
// font each (its ascent and descent, measured in the font itself) and a
// point of margin above and below, so the office suite prints them whole
// ("コンクリートブロック" had printed as "コンクリートブロ").
TEST_F(FieldSurveySheetTest, TheVerticalWaterEdgeHeadingsFitTheirRowOnEveryPage)
{
    start(SampleEdition::River);
    shapeRows(16, true);
    staff(1, U("責任一"), 1);
    QString path;
    auto wb = make(U("water_edge_headings"), path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    int headings = 0;
    int longest = 0;
    for (const int page : {0, 1}) {
        const int row = 49 * page + 14;
        for (int c = 4; c <= 33; ++c) {
            const QString text = ws->text(row, c);
            if (text.isEmpty()) continue;
            SCOPED_TRACE(text.toStdString());
            const xlsx::CellStyle& style = ws->style(row, c);
            EXPECT_EQ(style.align.rotation, 255) << "stacked vertical text";
            QFont font(style.font.name);
            font.setPixelSize(1000);
            ASSERT_TRUE(QFontInfo(font).family().contains(QStringLiteral("IPA"))) << QFontInfo(font).family().toStdString();
            const double linePoints = QFontMetricsF(font).height() / 1000.0 * style.font.size;
            const double needs = text.size() * linePoints + 2.0;
            EXPECT_GE(ws->rowHeight(row), needs) << "row " << row << " column " << c;
            longest = std::max(longest, int(text.size()));
            ++headings;
        }
    }
    EXPECT_EQ(headings, 58);
    EXPECT_EQ(longest, 10);
    expectPrintedPages(path, 2);
}

// A 汽水域 box never chosen (stored -1, as both districts of the river sample
// keep it) prints nothing, through the aggregation as the surveyor runs it,
// on the field survey sheet and on the execution list; a brackish water
// chosen as 無 (0) prints 無, and the unticked 感潮 prints 無 on the sheet.
TEST_F(FieldSurveySheetTest, ABrackishWaterNeverChosenPrintsNothing)
{
    start(SampleEdition::River);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(sample->input().Execute(U("UPDATE T_魚類調査地区 SET 汽水域の有無 = 0 WHERE 業務コード = ? AND 地区番号 = 'St.1'"), {project.code}), 1);
    ASSERT_EQ(sample->input().Scalar(U("SELECT 汽水域の有無 FROM T_魚類調査地区 WHERE 業務コード = ? AND 地区番号 = 'St.2'"), {project.code}).rawNumber(), -1);
    runAggregation(kBunyaFish);
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        int yosiki, id;
        const char* sheet;
        int numberColumn, brackishColumn, tidalColumn;
    } parts[] = {{1, 101, "現地調査票", 4, 26, 23}, {1, 8, "調査実施状況一覧表", 3, 11, 0}};
    int worked = 0;
    for (const auto& p : parts) {
        SCOPED_TRACE(p.sheet);
        label = U("brackish");
        const QString path = run(p.yosiki, p.id, U(p.sheet));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U(p.sheet));
        ASSERT_TRUE(wb);
        const xlsx::Worksheet* ws = wb->sheet(1);
        std::map<QString, QStringList> shown;  // 地区番号: what each of its rows prints for 汽水域 (and 感潮)
        for (int r = 1; r <= ws->lastRow(); ++r) {
            const QString number = ws->text(r, p.numberColumn);
            if (number != U("St.1") && number != U("St.2")) continue;
            shown[number] << ws->text(r, p.brackishColumn) + u'/' + (p.tidalColumn ? ws->text(r, p.tidalColumn) : QString());
        }
        ASSERT_EQ(shown.size(), 2u);
        for (const QString& t : shown[U("St.1")]) EXPECT_EQ(t.section(u'/', 0, 0), U("無")) << "St.1";
        for (const QString& t : shown[U("St.2")]) EXPECT_EQ(t.section(u'/', 0, 0), QString()) << "St.2 never chosen";
        if (p.tidalColumn)
            for (const QString& t : shown[U("St.2")]) EXPECT_EQ(t.section(u'/', 1, 1), U("無")) << "St.2 感潮 unticked";
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(parts)));
}

// The field sheets of the aggregated sample as LibreOffice prints them (the
// river 現地調査票, the dam 現地調査票1-1, one page): each survey date
// (「2026年5月20日」) and each effort (「投網回数(回)10」, one a line where a
// method has two) stands whole on one line of its cell, at the template's
// width; both wrapped onto a second line.
TEST_F(FieldSurveySheetTest, DatesAndEffortsPrintOnOneLineOfTheirCells)
{
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    const struct {
        SampleEdition edition;
        int32_t id;
        const char16_t* sheet;
    } sheets[] = {{SampleEdition::River, 101, u"現地調査票"}, {SampleEdition::Dam, 103, u"現地調査票1-1"}};
    static const QRegularExpression date(U("^\\d{4}年\\d{1,2}月\\d{1,2}日"));
    static const QRegularExpression effort(U("\\((回|分|人|枚|時間|m)\\)[0-9.]*"));
    int worked = 0;
    for (const auto& c : sheets) {
        const QString name = QString::fromUtf16(c.sheet);
        SCOPED_TRACE(name.toStdString());
        if (worked == 0 || c.edition != sheets[worked - 1].edition) {
            if (worked > 0) closeProject();
            start(c.edition);
            ASSERT_FALSE(HasFatalFailure());
            // the widest date of a spot: two-digit month and day
            ASSERT_GE(sample->input().Execute(U("UPDATE T_魚類調査箇所 SET 調査年月日1 = '2026/12/25', 調査年月日2 = Null WHERE 業務コード = ? AND "
                                                "調査地区 = (SELECT Min(調査地区) FROM T_魚類調査箇所 WHERE 業務コード = ?)"),
                                              {Value(project.code), Value(project.code)}),
                      1);
            runAggregation(kBunyaFish);
            ASSERT_FALSE(HasFatalFailure());
        }
        label = QStringLiteral("one_line_%1").arg(c.id);
        const QString path = run(1, c.id, name);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, name);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        QString pdf, why;
        TempFolder pdfFolder;
        ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
        KeepOutput(pdf, QStringLiteral("fish_field_sheet_one_line_%1.pdf").arg(c.id));
        const std::vector<ExpectedPage> pages = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
        const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
        ASSERT_EQ(words.size(), pages.size()) << why.toStdString();
        const std::vector<SheetText> texts = SheetTexts(*ws);
        int dates = 0, efforts = 0;
        QStringList wrapped;
        for (size_t i = 0; i < pages.size(); ++i)
            for (const PrintedText& t : ReadPrintedTexts(pages[i], texts, words[i])) {
                // the effort stands in U, the column its row heads 「努力量」
                const bool isDate = date.match(t.text->text).hasMatch();
                const bool isEffort = t.text->area.c1 == 21 && effort.match(t.text->text).hasMatch();
                if (!isDate && !isEffort) continue;
                (isDate ? dates : efforts)++;
                const int lines = isEffort ? int(t.text->text.count(u'\n')) + 1 : 1;
                if (!t.whole() || t.lines != lines)
                    wrapped << QStringLiteral("page %1 %2 「%3」: %4 line(s) %5").arg(i + 1).arg(t.text->address(), t.text->text).arg(t.lines).arg(t.describe());
            }
        EXPECT_GT(dates, 0);
        EXPECT_GT(efforts, 0);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const SheetText& t) { return t.text.startsWith(U("2026年12月25日")); }));
        EXPECT_TRUE(wrapped.isEmpty()) << wrapped.join(u'\n').toStdString();
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(sheets)));
}

}  // namespace
}  // namespace fendle::test
