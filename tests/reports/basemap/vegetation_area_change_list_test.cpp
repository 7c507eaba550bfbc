// The vegetation area change list per section (整理 353) over the base-map
// project of the sample survey as the aggregation wrote it, then with its
// sections, classes and lines replaced by rows over the sample's community
// names: a class without lines, a class of three lines, a two-line name,
// a section over two pages, a page of 36 lines exactly, no totals row, two
// sections, no sections, a cancel and the selection window. The dam edition
// does not offer the list (basemap/specimen_list_test.cpp).

#include "reports/basemap/BaseMapReportFixture.h"
#include "reports/SelectionWindowDriver.h"

#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QJsonArray>
#include <set>

namespace fendle::test {
namespace vegetation_area_change_list_test {

const char* const kSheet = "区間別植生面積変動状況一覧表";
constexpr long P = 47;  // rows of a page

class VegetationAreaChangeListTest : public BaseMapReportTest {
protected:
    static QString table(int n) { return QStringLiteral("T_植物_区間別植生面積変動状況一覧表_%1").arg(n); }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr)
    {
        label = caseLabel;
        const QString path = run(2, 353, U(kSheet));
        if (pathOut) *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }
    QStringList communities()
    {
        QStringList names = column(QStringLiteral("SELECT DISTINCT 植生群落 FROM [%1] WHERE 業務コード=? AND 分類=1 ORDER BY 植生群落").arg(table(3)));
        if (names.isEmpty()) names << U("ヨシ群落");
        return names;
    }
    void clearAll()
    {
        for (int n : {1, 2, 3}) exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
    }
    // Section s (河川コード s, zone 1) from distance s to s + 1.
    void section(int s)
    {
        insert(table(1), {{U("出力順"), Value(int32_t(s))},
                          {U("河川コード"), Value(int32_t(s))},
                          {U("河川名"), Value(QStringLiteral("川%1").arg(s))},
                          {U("距離1"), Value(double(s))},
                          {U("距離2"), Value(double(s) + 1.5)},
                          {U("河川環境横断区分コード"), Value(int32_t(1))},
                          {U("河川環境横断区分"), Value(U("水際部"))}});
    }
    // Class c of section s with `lines` community lines (the last a subtotal
    // when subtotal is set); areas of line i: i, i + 0.5, …
    void sectionClass(int s, int c, int lines, bool subtotal = false, const QString& longName = QString())
    {
        insert(table(2), {{U("出力順"), Value(int32_t(c))},
                          {U("河川コード"), Value(int32_t(s))},
                          {U("河川環境横断区分コード"), Value(int32_t(1))},
                          {U("植生基本分類コード"), Value(int32_t(c))},
                          {U("植生基本分類"), Value(QStringLiteral("分類%1").arg(c))}});
        const QStringList names = communities();
        for (int i = 0; i < lines; ++i) {
            const bool sub = subtotal && i + 1 == lines;
            OutputValues row{{U("出力順"), Value(int32_t(i + 1))},
                             {U("河川コード"), Value(int32_t(s))},
                             {U("河川環境横断区分コード"), Value(int32_t(1))},
                             {U("植生基本分類コード"), Value(int32_t(c))},
                             {U("分類"), Value(int32_t(sub ? 2 : 1))},
                             {U("植生群落"), Value(i == 0 && !longName.isEmpty() ? longName : names[i % names.size()])},
                             {U("特記事項"), Value(QString())}};
            const char* fields[] = {"左岸1", "右岸1", "合計1", "左岸2", "右岸2", "合計2", "左岸3", "右岸3", "合計3"};
            for (int f = 0; f < 9; ++f) row.push_back({U(fields[f]), Value(double(i + 1) + f * 0.5)});
            insert(table(3), row);
        }
    }
    void totals(int s, double value)
    {
        OutputValues row{{U("河川コード"), Value(int32_t(s))}, {U("河川環境横断区分コード"), Value(int32_t(1))}, {U("分類"), Value(int32_t(3))}};
        for (const char* f : {"左岸1", "右岸1", "合計1", "左岸2", "右岸2", "合計2", "左岸3", "右岸3", "合計3"}) row.push_back({U(f), Value(value)});
        insert(table(3), row);
    }
    QStringList merges(const QString& path)
    {
        QStringList out;
        for (const QJsonValue& m : openpyxlSheet(path, U(kSheet)).value(U("merges")).toArray()) out << m.toString();
        return out;
    }
};

// The sample's sections as aggregated: each section's row on its first page,
// whole pages printed.
TEST_F(VegetationAreaChangeListTest, TheSampleAsAggregated)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList rivers = column(QStringLiteral("SELECT 河川名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
    ASSERT_FALSE(rivers.isEmpty()) << "the sample's sections";
    QString path;
    auto wb = make(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 12), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(5, 1), rivers[0]);
    const QString area = ws->pageSetup().printArea;
    const long rows = area.mid(area.lastIndexOf(u'$') + 1).toLong();
    ASSERT_EQ(rows % P, 0) << area.toStdString();
    EXPECT_GE(rows / P, rivers.size());
    expectPrintedPages(path, int(rows / P));
}

// One section: a class without lines, a class of three (the last a
// subtotal), the blank rest merged per column group, no totals row.
TEST_F(VegetationAreaChangeListTest, ClassesLinesAndTheBlankRest)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    section(1);
    sectionClass(1, 1, 0);
    sectionClass(1, 2, 3, true);
    QString path;
    auto wb = make(U("classes"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$S$47"));
    EXPECT_EQ(ws->text(5, 1), U("川1"));
    EXPECT_EQ(ws->text(5, 7), U("1～2.5"));
    EXPECT_EQ(ws->text(5, 13), U("水際部"));
    EXPECT_EQ(ws->text(9, 1), U("分類1"));
    EXPECT_TRUE(ws->text(9, 2).isEmpty());
    EXPECT_EQ(ws->text(10, 1), U("分類2"));
    EXPECT_EQ(ws->text(10, 6), U("1.00"));
    EXPECT_EQ(ws->text(10, 14), U("5.00"));
    EXPECT_EQ(ws->text(12, 2), U("小計"));
    EXPECT_EQ(ws->text(12, 6), U("3.00"));
    for (int c = 6; c <= 14; ++c) EXPECT_EQ(ws->text(45, c), U("0.00")) << c;
    const QStringList m = merges(path);
    for (const char* range : {"A10:A12", "A13:A44", "B13:E44", "F13:F44", "N13:N44", "O13:S44"})
        EXPECT_TRUE(m.contains(U(range))) << range << " in " << m.join(u' ').toStdString();
    for (int r = 9; r <= 12; ++r) EXPECT_EQ(ws->rowHeight(r), 15.0) << r;
    expectPrintedPages(path, 1);
}

// A section's distances by the sheets' rule for a range of distances: a
// first left empty prints the second alone (it printed 「～2.5」), two left
// empty print nothing (it printed 「～」).
TEST_F(VegetationAreaChangeListTest, ASectionsDistancesPrintWhatWasEntered)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* set;
        const char16_t* printed;
    } cases[] = {{"距離1=Null", u"2.5"}, {"距離1=Null, 距離2=Null", u""}};
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        clearAll();
        section(1);
        sectionClass(1, 1, 0);
        exec(QStringLiteral("UPDATE [%1] SET %2 WHERE 業務コード=?").arg(table(1), QString::fromUtf8(c.set)));
        auto wb = make(QStringLiteral("distances_%1").arg(worked));
        ASSERT_TRUE(wb);
        EXPECT_EQ(wb->sheet(1)->text(5, 1), U("川1"));
        EXPECT_EQ(wb->sheet(1)->text(5, 7), QString::fromUtf16(c.printed));
        ++worked;
    }
    EXPECT_EQ(worked, int(std::size(cases)));
}

// A section without classes: its page is one blank block per column group
// over the 36 lines, and its totals.
TEST_F(VegetationAreaChangeListTest, ASectionWithoutClasses)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    section(1);
    totals(1, 2.0);
    QString path;
    auto wb = make(U("no_classes"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(5, 1), U("川1"));
    EXPECT_EQ(ws->text(45, 14), U("2.00"));
    const QStringList m = merges(path);
    for (const char* range : {"A9:A44", "B9:E44", "F9:F44", "O9:S44"})
        EXPECT_TRUE(m.contains(U(range))) << range << " in " << m.join(u' ').toStdString();
    expectPrintedPages(path, 1);
}

// A name that takes two text lines makes its line taller; the blank lines at
// the bottom pay for it, hidden, and a medium line closes the last one shown.
TEST_F(VegetationAreaChangeListTest, ATwoLineNameHidesABlankLine)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    section(1);
    sectionClass(1, 1, 2, false, communities()[0].repeated(12));
    totals(1, 4.0);
    QString path;
    auto wb = make(U("two_lines"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const double tall = ws->rowHeight(9);
    ASSERT_GT(tall, 15.0);
    const int hidden = int(tall - 15) / 15 + 1;
    for (int i = 0; i < hidden; ++i) EXPECT_EQ(ws->rowHeight(44 - i), 0.0) << 44 - i;
    EXPECT_EQ(ws->rowHeight(44 - hidden), 15.0);
    EXPECT_EQ(ws->style(44 - hidden, 10).border.bottom.style, xlsx::LineStyle::Medium);
    EXPECT_EQ(ws->text(45, 6), U("4.00"));
    expectPrintedPages(path, 1);
}

// 36 lines fill the page exactly (no page after it); 40 run over two pages
// (the section row and the class again on the second, the first page's
// totals blank); a second section starts on a page of its own.
TEST_F(VegetationAreaChangeListTest, PagesOfASectionAndTwoSections)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int lines;
        int sections;
        long pages;
    };
    for (const Case& c : {Case{36, 1, 1}, Case{40, 1, 2}, Case{3, 2, 2}}) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.lines).arg(c.sections).toStdString());
        clearAll();
        for (int s = 1; s <= c.sections; ++s) {
            section(s);
            sectionClass(s, 1, c.lines);
            totals(s, 7.0 + s);
        }
        QString path;
        auto wb = make(QStringLiteral("pages_%1_%2").arg(c.lines).arg(c.sections), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$S$%1").arg(c.pages * P));
        std::set<int> breaks;
        for (long k = 1; k < c.pages; ++k) breaks.insert(int(k * P + 1));
        EXPECT_EQ(ws->rowBreaks(), breaks);
        const long lastTop = (c.pages - 1) * P;
        EXPECT_EQ(ws->text(int(lastTop + 45), 6), QStringLiteral("%1.00").arg(7 + c.sections)) << "the totals on the last page";
        if (c.lines == 36) EXPECT_EQ(ws->text(44, 6), U("36.00"));
        if (c.lines == 40) {
            EXPECT_TRUE(ws->text(45, 6).isEmpty()) << "page 1 keeps no totals";
            EXPECT_EQ(ws->text(P + 5, 1), U("川1")) << "the section row again";
            EXPECT_EQ(ws->text(P + 9, 1), U("分類1")) << "the class again";
            EXPECT_EQ(ws->text(P + 9, 6), U("37.00"));
        }
        if (c.sections == 2) {
            EXPECT_EQ(ws->text(P + 5, 1), U("川2"));
            EXPECT_EQ(ws->text(P + 9, 1), U("分類1"));
            EXPECT_EQ(ws->text(45, 6), U("8.00"));
        }
        expectPrintedPages(path, int(c.pages));
    }
}

// A class whose lines end exactly on a page's 36th line, another class
// after it: the page is closed as any page the section runs past (its totals
// row blank, caption included, a medium line under its last line), and the
// totals stand on the section's last page only.
TEST_F(VegetationAreaChangeListTest, AClassEndingOnAFullPageBeforeAnotherLeavesNoTotalsRow)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    section(1);
    sectionClass(1, 1, 36);
    sectionClass(1, 2, 1);
    totals(1, 8.0);
    QString path;
    auto wb = make(U("class_ends_on_full_page"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$S$%1").arg(2 * P));
    EXPECT_EQ(ws->text(P + 9, 1), U("分類2")) << "the second class on page 2";
    EXPECT_EQ(ws->text(P + 45, 6), U("8.00")) << "the totals on the last page";
    for (long c : {1L, 6L}) EXPECT_TRUE(ws->text(45, int(c)).isEmpty()) << "page 1 keeps no totals row, column " << c;
    EXPECT_EQ(ws->borderAt(44, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << "the page closed under its last line";
    expectPrintedPages(path, 2);
}

// No sections: the notice under the header, a saved sheet.
TEST_F(VegetationAreaChangeListTest, NoSections)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    QString path;
    auto wb = make(U("no_sections"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    expectPrintedPages(path, 1);
}

// A cancel saves nothing; the selection window makes the list.
TEST_F(VegetationAreaChangeListTest, ACancelAndTheSelectionWindow)
{
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    clearAll();
    for (int s = 1; s <= 3; ++s) {
        section(s);
        sectionClass(s, 1, 5);
        sectionClass(s, 2, 5);
    }
    {
        CancelWhileWriting cancel(U(kSheet));
        label = U("cancelled");
        EXPECT_TRUE(run(2, 353, U(kSheet)).isEmpty());
        EXPECT_TRUE(cancel.fired());
    }
    closeProject();
    startAggregated();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 2, 353, U(kSheet), workbookPath(U(kSheet))));
}

}  // namespace vegetation_area_change_list_test
}  // namespace fendle::test
