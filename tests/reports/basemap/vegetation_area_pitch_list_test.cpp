// The 1 km pitch vegetation area list (整理 352) over the base-map project
// of the sample survey as the aggregation wrote it, then with its lines,
// columns and cells replaced by rows over the sample's own community names:
// pages of 30 lines per levee class, column blocks of seven pairs repeating
// the lines below, river names merged over neighbouring columns, each class
// with its own columns, unmatched cells, "0.00", no data, a cancel and the
// selection window. The dam edition does not offer the list
// (basemap/specimen_list_test.cpp).

#include "reports/NoDataText.h"
#include "reports/basemap/BaseMapReportFixture.h"
#include "reports/SelectionWindowDriver.h"

#include "platform/xlsx/Worksheet.h"

#include <QJsonArray>
#include <set>

namespace fendle::test {
namespace vegetation_area_pitch_list_test {

const char* const kSheet = "1kmピッチ植生面積集計一覧表";
constexpr long P = 40;  // rows of a page
const QString kLeveeLabel1 = QStringLiteral("（堤防敷を除く河川区域）");
const QString kLeveeLabel2 = QStringLiteral("（堤防表法尻から堤防表法肩）");

struct PitchColumnRow {
    int kind;  // 分類: 1 total, 2 distance
    int river;
    QString riverName, distanceCode, distance;
};

class VegetationAreaPitchListTest : public BaseMapReportTest {
protected:
    static QString table(int n) { return QStringLiteral("T_植物_1kmピッチ植生面積集計一覧表_%1").arg(n); }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr)
    {
        label = caseLabel;
        const QString path = run(2, 352, U(kSheet));
        if (pathOut) *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }

    QStringList sampleCommunities()
    {
        QStringList names = column(QStringLiteral("SELECT DISTINCT 植生群落 FROM [%1] WHERE 業務コード=? ORDER BY 植生群落").arg(table(1)));
        if (names.isEmpty()) names << U("ヨシ群落");
        return names;
    }

    void clearAll()
    {
        for (int n : {1, 2, 3}) exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
    }
    // n lines of a levee class, classes of `perClass` lines each (codes 1, 2, …).
    void lines(int levee, int n, int perClass = 5)
    {
        const QStringList names = sampleCommunities();
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 堤防区分コード=?").arg(table(1)), {Value(levee)});
        for (int i = 0; i < n; ++i)
            insert(table(1), {{U("出力順"), Value(int32_t(i + 1))},
                              {U("堤防区分コード"), Value(int32_t(levee))},
                              {U("植生基本分類コード"), Value(int32_t(i / perClass + 1))},
                              {U("植生基本分類"), Value(QStringLiteral("分類%1").arg(i / perClass + 1))},
                              {U("植生群落"), Value(names[i % names.size()])},
                              {U("区分番号"), Value(QString::number(i + 1))}});
    }
    // The columns of a levee class in 横出力順, totals 10 + n and 20 + n.
    void columns(int levee, const std::vector<PitchColumnRow>& rows)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 堤防区分コード=?").arg(table(2)), {Value(levee)});
        for (size_t i = 0; i < rows.size(); ++i) {
            const PitchColumnRow& c = rows[i];
            insert(table(2), {{U("堤防区分コード"), Value(int32_t(levee))},
                              {U("横出力順"), Value(int32_t(i + 1))},
                              {U("分類"), Value(int32_t(c.kind))},
                              {U("河川コード"), Value(int32_t(c.river))},
                              {U("河川名"), Value(c.riverName)},
                              {U("距離コード"), Value(c.distanceCode)},
                              {U("距離"), Value(c.distance)},
                              {U("合計面積左岸"), Value(10.0 + double(i + 1))},
                              {U("合計面積右岸"), Value(20.0 + double(i + 1))}});
        }
    }
    static std::vector<PitchColumnRow> distances(int n, int river = 1, const QString& name = U("本川"), int from = 0)
    {
        std::vector<PitchColumnRow> out;
        for (int i = 0; i < n; ++i)
            out.push_back({2, river, name, QString::number(from + i), QStringLiteral("%1.0k～%2.0k").arg(from + i).arg(from + i + 1)});
        return out;
    }
    void cell(int levee, int line, const PitchColumnRow& c, const Value& left, const Value& right)
    {
        insert(table(3), {{U("出力順"), Value(int32_t(line))},
                          {U("堤防区分コード"), Value(int32_t(levee))},
                          {U("分類"), Value(int32_t(c.kind))},
                          {U("河川コード"), Value(int32_t(c.river))},
                          {U("距離コード"), Value(c.distanceCode)},
                          {U("左岸"), left},
                          {U("右岸"), right}});
    }
    QStringList merges(const QString& path)
    {
        QStringList out;
        for (const QJsonValue& m : openpyxlSheet(path, U(kSheet)).value(U("merges")).toArray()) out << m.toString();
        return out;
    }
};

// The sample's list as aggregated: every line under its class's label, every
// cell under the column of its own class, the survey header.
TEST_F(VegetationAreaPitchListTest, TheSampleAsAggregated)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList counts = column(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE 業務コード=? GROUP BY 堤防区分コード ORDER BY 堤防区分コード").arg(table(1)));
    ASSERT_FALSE(counts.isEmpty()) << "the sample's lines";
    const QStringList n1 = column(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE 業務コード=? AND 堤防区分コード=1").arg(table(1)));
    const QStringList n2 = column(QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE 業務コード=? AND 堤防区分コード=2").arg(table(1)));
    const QStringList widest = column(QStringLiteral("SELECT MAX(横出力順) FROM [%1] WHERE 業務コード=?").arg(table(2)));
    const long pages1 = std::max(1L, (n1.value(0).toLong() + 29) / 30), pages2 = std::max(1L, (n2.value(0).toLong() + 29) / 30);
    const long T = pages1 + pages2, blocks = (widest.value(0).toLong() - 1) / 7 + 1;
    // Every cell's place from its own class's column and its line.
    const QStringList places = column(QStringLiteral(
        "SELECT t3.堤防区分コード || '|' || t3.出力順 || '|' || t2.横出力順 || '|' || printf('%.2f', IFNULL(t3.左岸,0)) || '|' || printf('%.2f', IFNULL(t3.右岸,0)) "
        "FROM [%1] t3 INNER JOIN [%2] t2 ON t2.業務コード=t3.業務コード AND t2.堤防区分コード=t3.堤防区分コード AND t2.分類=t3.分類 "
        "AND t2.河川コード=t3.河川コード AND t2.距離コード=t3.距離コード WHERE t3.業務コード=?").arg(table(3), table(2)));
    ASSERT_FALSE(places.isEmpty()) << "the sample's cells";
    QString path;
    auto wb = make(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 16), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(4, 1), kLeveeLabel1);
    EXPECT_EQ(ws->text(int(pages1 * P + 4), 1), kLeveeLabel2);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$W$%1").arg(blocks * T * P));
    for (const QString& p : places) {
        const QStringList v = p.split(u'|');
        const long levee = v[0].toLong(), line = v[1].toLong(), order = v[2].toLong();
        const long page = (levee == 2 ? pages1 : 0) + (line - 1) / 30 + (order - 1) / 7 * T;
        const int row = int(page * P + 8 + (line - 1) % 30), col = int(10 + (order - 1) % 7 * 2);
        EXPECT_EQ(ws->text(row, col), v[3]) << p.toStdString();
        EXPECT_EQ(ws->text(row, col + 1), v[4]) << p.toStdString();
    }
    expectPrintedPages(path, int(blocks * T));
}

// Pages of 30 lines: a class of 30 fills one page with its totals, 31 take a
// second page (the first closed with a medium line, the class written again
// at the top); a class without lines still has its page, heads and totals.
TEST_F(VegetationAreaPitchListTest, PagesOf30LinesPerClass)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int lines1, lines2;
        long pages1, pages2;
    };
    for (const Case& c : {Case{30, 0, 1, 1}, Case{31, 3, 2, 1}}) {
        SCOPED_TRACE(c.lines1);
        clearAll();
        lines(1, c.lines1, 40);
        lines(2, c.lines2);
        columns(1, distances(2));
        columns(2, distances(1));
        QString path;
        auto wb = make(QStringLiteral("lines_%1").arg(c.lines1), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long T = c.pages1 + c.pages2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$W$%1").arg(T * P));
        std::set<int> breaks;
        for (long k = 1; k < T; ++k) breaks.insert(int(k * P + 1));
        EXPECT_EQ(ws->rowBreaks(), breaks);
        EXPECT_EQ(ws->text(8, 1), U("分類1"));
        EXPECT_EQ(ws->text(37, 9), U("30"));
        const long last1 = (c.pages1 - 1) * P;  // top of class 1's last page
        EXPECT_EQ(ws->text(int(last1 + 38), 10), U("11.00"));
        EXPECT_EQ(ws->text(int(last1 + 38), 13), U("22.00"));
        const long top2 = c.pages1 * P;
        EXPECT_EQ(ws->text(int(top2 + 4), 1), kLeveeLabel2);
        EXPECT_EQ(ws->text(int(top2 + 6), 10), U("0.0k～1.0k"));
        EXPECT_EQ(ws->text(int(top2 + 7), 11), U("右岸"));
        EXPECT_EQ(ws->text(int(top2 + 38), 10), U("11.00")) << "class 2's totals, also without lines";
        if (c.lines1 == 31) {
            EXPECT_TRUE(ws->text(38, 10).isEmpty()) << "page 1 keeps no totals row";
            EXPECT_TRUE(ws->text(38, 1).isEmpty());
            EXPECT_NE(ws->style(37, 12).border.bottom.style, xlsx::LineStyle::Double) << "the page's closing line replaces the template's";
            EXPECT_NE(ws->style(37, 12).border.bottom.style, xlsx::LineStyle::None);
            EXPECT_EQ(ws->text(P + 4, 1), kLeveeLabel1);
            EXPECT_EQ(ws->text(P + 8, 1), U("分類1")) << "the class again at the page top";
            EXPECT_EQ(ws->text(P + 8, 9), U("31"));
            EXPECT_EQ(ws->text(top2 + 8, 9), U("1"));
        } else {
            EXPECT_TRUE(ws->text(top2 + 8, 4).isEmpty()) << "class 2 without lines";
        }
        expectPrintedPages(path, int(T));
    }
}

// Seven columns make one block, eight two: the second block repeats the
// lines on pages below the first's, its first pair holds column 8.
TEST_F(VegetationAreaPitchListTest, BlocksOfSevenColumns)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        clearAll();
        lines(1, 4);
        lines(2, 2);
        const std::vector<PitchColumnRow> cols = distances(n);
        columns(1, cols);
        columns(2, distances(1));
        cell(1, 2, cols[size_t(n - 1)], Value(1.5), Value(2.25));
        QString path;
        auto wb = make(QStringLiteral("columns_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long blocks = n == 7 ? 1 : 2, T = 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$W$%1").arg(blocks * T * P));
        EXPECT_EQ(ws->rowBreaks().size(), size_t(blocks * T - 1)) << "every page starts with a break";
        const long top = (blocks - 1) * T * P;  // the block holding the last column
        const int col = n == 7 ? 22 : 10;
        EXPECT_EQ(ws->text(int(top + 9), col), U("1.50"));
        EXPECT_EQ(ws->text(int(top + 9), col + 1), U("2.25"));
        EXPECT_EQ(ws->text(int(top + 6), col), QStringLiteral("%1.0k～%2.0k").arg(n - 1).arg(n));
        EXPECT_EQ(ws->text(int(top + 38), col), QStringLiteral("%1.00").arg(10 + n));
        EXPECT_EQ(ws->text(int(top + 9), 4), ws->text(9, 4)) << "the lines repeat";
        EXPECT_EQ(ws->text(int(top + 4), 1), kLeveeLabel1);
        EXPECT_EQ(ws->text(int(top + P + 4), 1), kLeveeLabel2);
        expectPrintedPages(path, int(blocks * T));
    }
}

// A river's name merged over its neighbouring columns on each page; a total
// column reads "合計"; every class finds its cells in its own columns.
TEST_F(VegetationAreaPitchListTest, RiversTotalsAndEachClassWithItsOwnColumns)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    lines(1, 31, 3);
    lines(2, 2);
    std::vector<PitchColumnRow> cols1 = distances(2, 1, U("本川"));
    cols1.push_back({2, 2, U("支川"), U("0"), U("0.0k～1.0k")});
    cols1.push_back({1, 1, U("本川"), U("99"), U("")});
    std::vector<PitchColumnRow> cols2 = distances(2, 1, U("本川"), 5);
    columns(1, cols1);
    columns(2, cols2);
    cell(1, 1, cols1[3], Value(3.0), Value(4.0));       // class 1's total column, the 4th
    cell(1, 31, cols1[2], Value(), Value(U("x")));      // the tributary, on page 2
    cell(2, 2, cols2[1], Value(7.5), Value(8.0));     // class 2's 2nd column
    cell(2, 1, cols1[0], Value(9.0), Value(9.0));       // a class-1 column: none in class 2
    cell(1, 40, cols1[0], Value(9.0), Value(9.0));      // no such line
    QString path;
    auto wb = make(U("rivers"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QStringList m = merges(path);
    for (const char* range : {"J5:M5", "J45:M45", "J85:M85"})
        EXPECT_TRUE(m.contains(U(range))) << range << " in " << m.join(u' ').toStdString();
    EXPECT_EQ(ws->text(5, 10), U("本川"));
    EXPECT_EQ(ws->text(P + 5, 10), U("本川")) << "written again on the next page";
    EXPECT_EQ(ws->text(5, 14), U("支川"));
    EXPECT_EQ(ws->text(5, 16), U("本川"));
    EXPECT_EQ(ws->text(6, 16), U("合計"));
    const struct {
        int row, column;
        const char* text;
    } cells[] = {{8, 16, "3.00"}, {8, 17, "4.00"}, {P + 8, 14, "0.00"}, {P + 8, 15, "0.00"},
                 {2 * P + 9, 12, "7.50"}, {2 * P + 9, 13, "8.00"}, {2 * P + 8, 10, ""}, {8, 10, ""}};
    for (const auto& c : cells) EXPECT_EQ(ws->text(c.row, c.column), U(c.text)) << c.row << "," << c.column;
    EXPECT_EQ(ws->text(2 * P + 6, 10), U("5.0k～6.0k"));
    EXPECT_EQ(ws->text(P + 38, 16), U("14.00"));
    expectPrintedPages(path, 3);
}

// No lines, or lines without columns: the notice under the header, a saved
// sheet.
TEST_F(VegetationAreaPitchListTest, NoData)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(2)));
    auto wb = make(U("no_columns"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    clearAll();
    QString path;
    wb = make(U("no_lines"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 16), ReportLib.KihonData.河川名);
    // It prints whole: the title leaves A3:E3 to it.
    EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
    expectPrintedPages(path, 1);
}

// A cancel while the lines or the cells are read saves nothing.
TEST_F(VegetationAreaPitchListTest, ACancelSavesNothing)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    lines(1, 40);
    columns(1, distances(3));
    CancelWhileWriting cancel(U(kSheet));
    label = U("cancelled");
    EXPECT_TRUE(run(2, 352, U(kSheet)).isEmpty());
    EXPECT_TRUE(cancel.fired());
}

// The selection window of the base-map project makes the list.
TEST_F(VegetationAreaPitchListTest, TheSelectionWindowMakesTheList)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 2, 352, U(kSheet), workbookPath(U(kSheet))));
}

}  // namespace vegetation_area_pitch_list_test
}  // namespace fendle::test
