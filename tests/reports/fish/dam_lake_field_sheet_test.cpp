// The dam edition's fish field survey sheet of the lake districts
// (現地調査票1-2, 現地調査 104) over report rows shaped to show its page
// rules: the temperature profile 22 points a page, the first method on the
// profile's last page, an occasion without methods giving none of its pages,
// 20 catch rows and 7 persons a page with continuation pages repeating rows
// 1-15 and the notes, each occasion's own bed material, the rows a catch
// row that moves on leaves as the template's numbered rows, and the effort's
// names printed whole in the method row with each number on its name's
// first line, as LibreOffice prints the sheet (read back from the PDF's
// words).

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/Worksheet.h"
#include "support/PrintedCells.h"
#include "support/PrintedPages.h"

#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <set>

namespace fendle::test {
namespace {

constexpr int kLakePage = 53;
QString LakeTable(int n) { return QStringLiteral("T_魚類_現地調査票1_2（ダム湖）_%1").arg(n); }

class DamLakeFieldSheetTest : public FishReportTest {
protected:
    const QString sheet = U("現地調査票1-2");

    void clearAll()
    {
        for (int n = 1; n <= 5; ++n) rows->clear(LakeTable(n));
        rows->clear(U("T_調査担当者一覧"));
    }
    OutputRow keys(int round) const
    {
        return {{U("業務コード"), Value(project.code)}, {U("調査地区"), Value(2)}, {U("調査回"), Value(round)}};
    }
    void add(const QString& table, OutputRow row, const OutputRow& more = {})
    {
        row.insert(row.end(), more.begin(), more.end());
        rows->insert(table, row);
    }
    void district()
    {
        rows->insert(LakeTable(1), {{U("業務コード"), Value(project.code)}, {U("調査地区"), Value(2)}, {U("出力順"), Value(1)},
                                    {U("地区番号"), Value(U("L.1"))}, {U("地区名"), Value(U("湖心"))}});
    }
    void round(int r, const OutputRow& more = {})
    {
        OutputRow row = {{U("出力順"), Value(r)}, {U("特記事項"), Value(QStringLiteral("第%1回の特記事項").arg(r))}};
        row.insert(row.end(), more.begin(), more.end());
        add(LakeTable(2), keys(r), row);
    }
    void profile(int r, int points)
    {
        for (int i = 0; i < points; ++i)
            add(LakeTable(3), keys(r), {{U("出力順"), Value(i + 1)}, {U("水深"), Value(double(i))}, {U("水温"), Value(20.0 - i * 0.1)}});
    }
    // Method m of occasion r with `catches` catch rows; those in `tall`
    // (from 0) get a remark of six lines.
    void method(int r, int m, int catches, const OutputRow& more = {}, const std::set<int>& tall = {})
    {
        OutputRow row = {{U("出力順"), Value(m)}, {U("箇所番号"), Value(1)}, {U("方法ID"), Value(m)},
                         {U("魚類調査方法コード"), Value(m)}, {U("調査方法"), Value(m == 1 ? U("刺網") : U("定置網"))}};
        row.insert(row.end(), more.begin(), more.end());
        add(LakeTable(4), keys(r), row);
        const QStringList names = CatalogFishNames(sample->catalog(), 25);
        for (int i = 0; i < catches; ++i)
            add(LakeTable(5), keys(r), {{U("出力順"), Value(i + 1)}, {U("箇所番号"), Value(1)}, {U("方法ID"), Value(m)},
                                {U("魚類調査方法コード"), Value(m)}, {U("種名"), Value(names[i % names.size()])},
                                {U("重要種"), Value::null()}, {U("個体数"), Value(i + 1)},
                                {U("備考"), tall.count(i) ? Value(U("一\n二\n三\n四\n五\n六")) : Value::null()}});
    }
    void staff(int r, int n)
    {
        for (int i = 0; i < n; ++i)
            add(U("T_調査担当者一覧"), keys(r), {{U("区分"), Value(i < 2 ? 1 : 3)}, {U("氏名"), Value(QStringLiteral("担当%1").arg(i + 1))},
                                                 {U("所属"), Value(U("ダム管理所"))}, {U("整列番号"), Value(i + 1)}});
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* path)
    {
        label = caseLabel;
        *path = run(1, 104, sheet);
        EXPECT_FALSE(path->isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path->isEmpty() ? nullptr : reopen(*path, sheet);
    }
};

TEST_F(DamLakeFieldSheetTest, ProfilesOfTwentyTwoPointsAPageAndTheFirstMethodOnTheLast)
{
    start(SampleEdition::Dam);
    struct Case {
        int points;
        int pages;
    };
    for (const Case& c : {Case{0, 1}, Case{11, 1}, Case{12, 1}, Case{22, 1}, Case{23, 2}, Case{30, 2}}) {
        SCOPED_TRACE(c.points);
        clearAll();
        district();
        round(1);
        profile(1, c.points);
        method(1, 1, 1);
        QString path;
        auto wb = make(QStringLiteral("profile%1").arg(c.points), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(c.pages * kLakePage));
        expectDamHeader(ws, {1, 8, 15, 21, 27});
        for (int i = 0; i < c.points; ++i) {
            const int page = i / 22, slot = i % 22;
            const int r = page * kLakePage + 9 + 2 * (slot / 11), col = 11 + 2 * (slot % 11);
            EXPECT_EQ(ws->text(r, col), QString::number(i)) << "point " << i + 1;
            EXPECT_FALSE(ws->text(r + 1, col).isEmpty()) << "point " << i + 1;
        }
        if (c.points == 0) {
            EXPECT_TRUE(ws->text(9, 11).isEmpty());
        }
        if (c.points == 11) {
            EXPECT_TRUE(ws->text(11, 11).isEmpty());
        }
        if (c.points == 22) {
            EXPECT_EQ(ws->text(11, 31), U("21"));
        }
        // The method, its catch and the notes on the profile's last page.
        const int last = (c.pages - 1) * kLakePage;
        EXPECT_EQ(ws->text(last + 15, 4), U("刺網"));
        EXPECT_FALSE(ws->text(last + 19, 5).isEmpty());
        EXPECT_TRUE(ws->text(last + 19, 9).isEmpty());  // a Null mark shows nothing
        for (int p = 0; p < c.pages; ++p) {
            EXPECT_EQ(ws->text(p * kLakePage + 40, 4), U("第1回の特記事項")) << p;
            EXPECT_EQ(ws->text(p * kLakePage + 5, 4), U("L.1")) << p;
        }
        if (c.pages == 2) {
            EXPECT_TRUE(ws->text(15, 4).isEmpty());
            EXPECT_TRUE(ws->text(19, 5).isEmpty());
        }
        expectPrintedPages(path, c.pages);
    }
}

TEST_F(DamLakeFieldSheetTest, CatchAndStaffContinueTwoMethodsRepeatTheProfileAndAnOccasionKeepsItsOwnBed)
{
    start(SampleEdition::Dam);
    clearAll();
    district();
    round(1, {{U("河床材料"), Value(U("砂礫"))}, {U("透明度"), Value(2.5)}});
    profile(1, 3);
    method(1, 1, 21, {{U("努力量1"), Value(U("枚"))}, {U("努力量_数1"), Value(U("2"))}, {U("努力量2"), Value(U("時間"))},
                      {U("努力量_数2"), Value(U("12"))}});
    method(1, 2, 20, {{U("努力量2"), Value(U("時間"))}, {U("努力量_数2"), Value(U("24"))}});
    staff(1, 8);
    round(2);  // no bed material, no profile, no staff
    method(2, 1, 1);
    QString path;
    auto wb = make(U("methods"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Method 1 and its continuation, method 2 and its continuation (the eighth person), round 2.
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(5 * kLakePage));
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(p + 1);
        const int base = p * kLakePage;
        EXPECT_EQ(ws->text(base + 5, 29), U("砂礫"));
        EXPECT_EQ(ws->text(base + 5, 21), U("2.5m"));
        EXPECT_EQ(ws->text(base + 9, 13), U("1"));  // the profile repeats
        EXPECT_EQ(ws->text(base + 40, 4), U("第1回の特記事項"));
        EXPECT_EQ(ws->text(base + 15, 4), p < 2 ? U("刺網") : U("定置網"));
    }
    EXPECT_EQ(ws->text(15, 17), U("2\n12"));
    EXPECT_EQ(ws->text(15, 19), U("枚\n時間"));
    EXPECT_EQ(ws->text(2 * kLakePage + 15, 17), U("24"));
    EXPECT_EQ(ws->text(2 * kLakePage + 15, 19), U("時間"));
    // 20 catch rows on the method's page, the 21st on its continuation.
    EXPECT_FALSE(ws->text(38, 5).isEmpty());
    EXPECT_EQ(ws->text(kLakePage + 19, 17), U("21"));
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 19, 38), 300.0);
    // Seven persons a page; the eighth on the continuation page, for each method.
    for (int first : {0, 2 * kLakePage}) {
        EXPECT_EQ(ws->text(first + 47, 22), U("担当7"));
        EXPECT_EQ(ws->text(first + kLakePage + 41, 22), U("担当8"));
        EXPECT_EQ(ws->text(first + 41, 19), U("調査責任者"));
        EXPECT_TRUE(ws->isMerged(first + 42, 19));
    }
    EXPECT_TRUE(ws->text(3 * kLakePage + 19, 5).isEmpty());  // method 2's continuation has no catch
    // Round 2: its own page with the district, no bed material, its own notes.
    const int r2 = 4 * kLakePage;
    EXPECT_EQ(ws->text(r2 + 5, 4), U("L.1"));
    EXPECT_TRUE(ws->text(r2 + 5, 29).isEmpty());
    EXPECT_TRUE(ws->text(r2 + 5, 21).isEmpty()) << "no transparency measured prints nothing, no unit alone";
    EXPECT_TRUE(ws->text(r2 + 5, 18).isEmpty()) << "no depth measured prints nothing";
    EXPECT_TRUE(ws->text(r2 + 8, 27).isEmpty()) << "no temperature measured prints nothing";
    EXPECT_EQ(ws->text(r2 + 40, 4), U("第2回の特記事項"));
    EXPECT_TRUE(ws->text(r2 + 9, 11).isEmpty());
    expectPrintedPages(path, 5);
}

// The 19th catch, too tall for what 18 rows leave of the page, moves to a
// continuation page: the page it leaves prints its last two catch rows as the
// template's, merged and numbered 19 and 20, as every catch row shown does.
TEST_F(DamLakeFieldSheetTest, ARowThatMovesOnLeavesTheTemplatesNumberedCatchRows)
{
    start(SampleEdition::Dam);
    clearAll();
    district();
    round(1);
    method(1, 1, 20, {}, {18});
    QString path;
    auto wb = make(U("tall19th"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_FALSE(ws->text(36, 5).isEmpty());
    EXPECT_TRUE(ws->text(37, 5).isEmpty());
    EXPECT_FALSE(ws->text(kLakePage + 19, 5).isEmpty());
    EXPECT_EQ(ws->text(37, 1), U("19"));
    EXPECT_EQ(ws->text(38, 1), U("20"));
    EXPECT_EQ(ExpectListRowsAsTemplate(ws, sheet, kLakePage, 19, 38, 32), 2);
    expectPrintedPages(path, 2);
}

TEST_F(DamLakeFieldSheetTest, AnOccasionWithoutMethodsGivesNoneOfItsPages)
{
    start(SampleEdition::Dam);
    clearAll();
    district();
    round(1);
    profile(1, 30);  // two pages of profile, no method
    round(2);
    method(2, 1, 2);
    QString path;
    auto wb = make(U("nomethod"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(kLakePage));
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_EQ(ws->text(5, 4), U("L.1"));
    EXPECT_EQ(ws->text(8, 6), U("2"));
    EXPECT_EQ(ws->text(40, 4), U("第2回の特記事項"));
    expectPrintedPages(path, 1);
}

TEST_F(DamLakeFieldSheetTest, NoDistrictsLeaveTheTemplatePageWithItsMessage)
{
    start(SampleEdition::Dam);
    clearAll();
    QString path;
    auto wb = make(U("nodata"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    expectDamHeader(ws, {1, 8, 15, 21, 27});
}

// The method row as LibreOffice prints it: each line of the effort names
// (設置時間(時間) over 設置数(枚) in the cell's width), of the gear text and of
// the effort numbers stands inside row 15, none cut by the row above or below
// it. The row's middle is taken from the one-line method name beside them,
// its height from the sheet's row at the page's zoom. Each number stands on
// the first line of its name, also where a name wraps: the names in both
// orders, then the pair of names of every shipped method, each method on a
// page of its own.
TEST_F(DamLakeFieldSheetTest, TheMethodRowPrintsItsEffortNamesAndGearInsideTheRow)
{
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    ASSERT_FALSE(QStandardPaths::findExecutable(U("pdftotext")).isEmpty()) << "pdftotext is missing (poppler-utils; scripts/test installs it)";
    start(SampleEdition::Dam);
    clearAll();
    district();
    round(1);
    profile(1, 3);
    struct Effort {
        QString name1, number1, name2, number2;
    };
    std::vector<Effort> efforts{{U("設置時間(時間)"), U("12"), U("設置数(枚)"), U("3")},
                                {U("設置数(枚)"), U("3"), U("設置時間(時間)"), U("12")}};
    auto shipped = sample->master().OpenRecordset(
        U("SELECT 努力量1, 努力量2 FROM 魚類調査方法規格努力量マスタ ORDER BY 魚類調査方法コード"), kRsReadOnly);
    for (; !shipped->Eof(); shipped->MoveNext())
        efforts.push_back({shipped->Fields(0).StrOr(), U("2.5"), shipped->Fields(1).StrOr(), U("40")});
    shipped.reset();
    ASSERT_GT(efforts.size(), 10u);
    const auto effortFields = [](const Effort& e) -> OutputRow {
        OutputRow f;
        for (const auto& [i, name, number] : {std::tuple{1, e.name1, e.number1}, std::tuple{2, e.name2, e.number2}}) {
            f.push_back({QStringLiteral("努力量%1").arg(i), TextOrNull(name)});
            f.push_back({QStringLiteral("努力量_数%1").arg(i), name.isEmpty() ? Value::null() : Value(number)});
        }
        return f;
    };
    OutputRow first = {{U("捕獲方法"), Value(U("三枚網 30m"))}, {U("規格1"), Value(U("目合い(mm)"))}, {U("規格_数1"), Value(U("30"))},
                       {U("規格2"), Value(U("網丈(m)"))}, {U("規格_数2"), Value(U("1.5"))}, {U("規格3"), Value(U("網長(m)"))}};
    const OutputRow firstEffort = effortFields(efforts[0]);
    first.insert(first.end(), firstEffort.begin(), firstEffort.end());
    method(1, 1, 2, first);
    for (size_t i = 1; i < efforts.size(); ++i) method(1, int(i) + 1, 1, effortFields(efforts[i]));
    QString path;
    auto wb = make(U("method_row"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_EQ(ws->text(15, 19), U("設置時間(時間)\n設置数(枚)"));
    const double zoom = ws->pageSetup().zoom > 0 ? ws->pageSetup().zoom / 100.0 : 1.0;
    const double half = ws->rowHeight(15) * zoom / 2;

    QString pdf, why;
    TempFolder pdfFolder;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
    KeepOutput(pdf, U("fish_dam_lake_method_row.pdf"));
    const std::vector<std::vector<PrintedWord>> pages = PdfWordsByPage(pdf, &why);
    ASSERT_EQ(pages.size(), efforts.size()) << why.toStdString();
    const std::vector<PrintedWord>& words = pages[0];
    const auto find = [&words](const QString& t) -> const PrintedWord* {
        for (const PrintedWord& w : words)
            if (w.text == t) return &w;
        return nullptr;
    };
    const PrintedWord* name = find(U("刺網"));
    ASSERT_NE(name, nullptr);
    const double middle = name->box.center().y();
    // A printed line's box passes its line by the font's ascent and descent,
    // a point and a half at most at the page's zoom.
    constexpr double kPlay = 1.5;
    // The texts of the row's cells, as they come apart into printed words.
    const QString effort = U("設置時間(時間)設置数(枚)"), gear = U("三枚網 30m、 目合い(mm) 30、網丈(m) 1.5、網長(m)");
    QStringList inRow, found;
    QString printedEffort;
    for (const PrintedWord& w : words) {
        const bool ofEffort = effort.contains(w.text) && w.text != U("努力量");
        const bool ofGear = gear.contains(w.text) && w.text.size() > 1;
        if (!ofEffort && !ofGear) continue;
        if (w.box.bottom() < middle - 3 * half || w.box.top() > middle + 3 * half) continue;  // another row's word
        inRow << w.text;
        if (ofEffort) printedEffort += w.text;
        if (w.box.top() < middle - half - kPlay || w.box.bottom() > middle + half + kPlay)
            found << QStringLiteral("%1: %2-%3 outside the row's %4-%5").arg(w.text).arg(w.box.top()).arg(w.box.bottom()).arg(middle - half).arg(middle + half);
    }
    EXPECT_EQ(printedEffort, effort) << "the effort names as printed: " << inRow.join(u' ').toStdString();
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();

    // Every page: the printed lines of the names cell (S15:U15) and of the
    // numbers cell (Q15:R15), each name from the line its number stands on.
    const std::vector<ExpectedPage> layout = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
    ASSERT_EQ(layout.size(), efforts.size());
    struct Line {
        double y;
        QString text;
    };
    const auto linesIn = [](const std::vector<PrintedWord>& all, const QRectF& box) {
        std::vector<PrintedWord> in;
        for (const PrintedWord& w : all)
            if (box.contains(w.box.center())) in.push_back(w);
        std::sort(in.begin(), in.end(), [](const PrintedWord& a, const PrintedWord& b) {
            return a.box.center().y() != b.box.center().y() ? a.box.center().y() < b.box.center().y() : a.box.left() < b.box.left();
        });
        std::vector<Line> lines;
        for (const PrintedWord& w : in)
            if (!lines.empty() && std::abs(w.box.center().y() - lines.back().y) < 1.0)
                lines.back().text += w.text;
            else
                lines.push_back({w.box.center().y(), w.text});
        return lines;
    };
    for (size_t p = 0; p < efforts.size(); ++p) {
        const Effort& e = efforts[p];
        SCOPED_TRACE(QStringLiteral("page %1: %2 / %3").arg(p + 1).arg(e.name1, e.name2).toStdString());
        const int row = int(p) * kLakePage + 15;
        const std::vector<Line> names = linesIn(pages[p], layout[p].box({row, 19, row, 21}));
        const std::vector<Line> numbers = linesIn(pages[p], layout[p].box({row, 17, row, 18}));
        QStringList expectedNumbers, printedNumbers;
        std::vector<std::pair<QString, QString>> pairs;
        for (const auto& [n, v] : {std::pair{e.name1, e.number1}, std::pair{e.name2, e.number2}})
            if (!n.isEmpty()) pairs.emplace_back(n, v);
        for (const Line& l : numbers) printedNumbers << l.text;
        for (const auto& pair : pairs) expectedNumbers << pair.second;
        ASSERT_EQ(printedNumbers, expectedNumbers);
        size_t next = 0;
        for (size_t k = 0; k < pairs.size(); ++k) {
            const auto& [n, v] = pairs[k];
            ASSERT_LT(next, names.size()) << n.toStdString() << " is not printed";
            const double y = names[next].y;
            QString printed;
            while (next < names.size() && printed.size() < n.size()) printed += names[next++].text;
            EXPECT_EQ(printed, n);
            EXPECT_NEAR(numbers[k].y, y, kPlay) << v.toStdString() << " beside " << n.toStdString();
        }
        EXPECT_EQ(next, names.size()) << "lines of the names cell beyond the names";
    }
    expectPrintedPages(path, int(efforts.size()));
}

}  // namespace
}  // namespace fendle::test
