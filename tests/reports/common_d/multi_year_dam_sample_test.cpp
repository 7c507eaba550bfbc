// The dam edition's multi-year and important-species lists of the sample
// survey's plant and bird projects (both with earlier surveys), each
// aggregated by the run itself: every species of the run's table once in
// its order, the years of the slots, a mark for every confirmation the run
// wrote and the run's year counts; every workbook printed as set up.

#include "reports/SampleReportFixture.h"
#include "reports/sheets/common/ImportantSpeciesLists.h"
#include "reports/sheets/common/MultiYearConfirmationLists.h"

#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <set>

namespace fendle::test {
namespace multi_year_dam_sample_test {

class DamMultiYearSampleTest : public SampleReportTest {
protected:
    DamMultiYearSampleTest() : SampleReportTest(QStringLiteral("dam_multi_year")) {}

    // A column of the project's rows of an output table, in 出力順.
    QStringList columnOf(const QString& table, const QString& column)
    {
        QStringList out;
        auto rs = output->OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ? ORDER BY 出力順").arg(column, table),
                                        kRsReadOnly, {Value(project.code)});
        for (; !rs->Eof(); rs->MoveNext()) out << vb::Trim(vb::CStr(vb::Nz(rs->Fields(0).Value(), Value(QString()))));
        return out;
    }
    // The last row of a print area "$A$1:$X$n".
    static long lastPrintedRow(const xlsx::Worksheet* ws)
    {
        return ws->pageSetup().printArea.section(u'$', -1).toLong();
    }
};

TEST_F(DamMultiYearSampleTest, ThePlantAndBirdProjectsListsAsTheRunWroteThem)
{
    for (const int group : {3, 4}) {
        SCOPED_TRACE(group);
        startSample(SampleEdition::Dam, group);
        if (HasFatalFailure()) return;
        runAggregation(group);
        if (HasFatalFailure()) return;
        startLibrary();
        if (HasFatalFailure()) return;
        const QString word = group == 3 ? U("植物") : U("鳥類");
        const DamMultiYearListLayout& f = group == 3 ? kDamMultiYearFishPlants : kDamMultiYearBirds;
        const QString t = U("T_%1_経年確認状況一覧表_").arg(word);
        const QStringList species = columnOf(t + U("1"), U("種名"));
        ASSERT_FALSE(species.isEmpty());
        QStringList years, counts;
        QList<int> marks;
        for (int i = 1; i <= 12; ++i) {
            const QStringList y = columnOf(t + U("2"), U("年度%1").arg(i));
            if (y.isEmpty() || y.front().isEmpty()) break;
            years << y.front();
            counts << columnOf(t + U("2"), U("年度%1種数").arg(i)).front();
            marks << int(columnOf(t + U("1"), U("年度%1").arg(i)).count(U("1")));
        }
        // The sample's earlier surveys give the project more than one survey year.
        ASSERT_GE(years.size(), 2);
        ASSERT_LE(years.size(), 4);

        label = U("経年_%1").arg(group);
        const QString path = run(2, 4, U("経年確認状況一覧表"));
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, U("経年確認状況一覧表"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, int(f.header.riverOrDamColumn)), ReportLib.KihonData.ダム名);
        EXPECT_FALSE(ReportLib.KihonData.ダム名.isEmpty());
        const long last = lastPrintedRow(ws);
        ASSERT_EQ(last % f.pageRows, 0);
        QStringList shown;
        std::vector<int> shownMarks(size_t(years.size()), 0);
        for (long page = 0; page < last / f.pageRows; ++page)
            for (long r = page * f.pageRows + 6; r < page * f.pageRows + 6 + f.dataRows; ++r) {
                if (!ws->text(int(r), int(f.species)).isEmpty()) shown << ws->text(int(r), int(f.species));
                for (int i = 0; i < years.size(); ++i)
                    if (ws->text(int(r), int(f.yearColumns[size_t(i)])) == U("●")) ++shownMarks[size_t(i)];
            }
        EXPECT_EQ(shown, species);
        for (int i = 0; i < years.size(); ++i) {
            EXPECT_EQ(ws->text(5, int(f.yearColumns[size_t(i)])), years[i]) << i;
            EXPECT_EQ(shownMarks[size_t(i)], marks[i]) << i;
            EXPECT_EQ(ws->text(int(last - f.pageRows + f.dataRows + 6), int(f.yearColumns[size_t(i)])),
                      counts[i].isEmpty() ? U("0") : counts[i])
                << i;
        }
        if (group == 4) EXPECT_TRUE(ws->text(int(last - f.pageRows + f.dataRows + 6), 8).endsWith(U("種")));
        expectReaderSheet(path, U("経年確認状況一覧表"));
        expectPrintedPages(path, int(last / f.pageRows));

        // The important-species list of the same run.
        const QStringList important = columnOf(U("T_%1_重要種一覧表").arg(word), U("種名"));
        label = U("重要種_%1").arg(group);
        const QString list = run(2, 1, U("重要種一覧表"));
        ASSERT_FALSE(list.isEmpty()) << messages().join(u'\n').toStdString();
        auto iw = reopen(list, U("重要種一覧表"));
        ASSERT_TRUE(iw);
        xlsx::Worksheet* is = iw->sheet(1);
        EXPECT_EQ(is->text(2, 10), ReportLib.KihonData.ダム名);
        // The sample's important-species list: its species, the legend's categories below them.
        ASSERT_FALSE(important.isEmpty());
        std::set<QString> names;
        for (long r = 7; r <= lastPrintedRow(is); ++r) {
            const QString t = is->text(int(r), 2);
            if (!t.isEmpty() && t != U("種名") && !t.endsWith(u':')) names.insert(t);
        }
        EXPECT_EQ(names, std::set<QString>(important.begin(), important.end()));
        expectPrintedPages(list, 1);
        closeProject();
    }
}

}  // namespace multi_year_dam_sample_test
}  // namespace fendle::test
