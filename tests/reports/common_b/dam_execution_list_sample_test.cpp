// The dam edition's 調査実施状況一覧表 (現地調査 12) of the sample survey's
// bird, amphibian, insect and plankton projects, each aggregated by the run
// itself: the districts with their reservoir areas, the rounds and the
// methods the run wrote (the plankton method named from its code), on the
// sheet's three sections, one printed page.

#include "reports/SampleReportFixture.h"

#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

namespace fendle::test {
namespace dam_execution_list_sample_test {

// Checks the sheet against the database: the expected cell texts are read back from the three list
// tables that the aggregation filled, and only the plankton rows are also compared with constants.
// One test takes the four groups in turn through the same fixture: start the sample, aggregate,
// start the report library, query the lists, make the sheet, reopen the workbook and close the
// project. The queries come after the aggregation because it writes the rows they read.
const QString kSheet = U("調査実施状況一覧表");

class DamExecutionListSampleTest : public SampleReportTest {
protected:
    DamExecutionListSampleTest() : SampleReportTest(QStringLiteral("execution_list")) {}

    // The project's rows of a list table, the columns joined by "|", in 出力順.
    QStringList rowsOf(const QString& table, const QString& columns)
    {
        QStringList out;
        // Table and column names can't be bound, so they go into the SQL text; only the project
        // code is a parameter.
        auto rs = output->OpenRecordset(QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY 出力順").arg(columns, table),
                                        kRsReadOnly, {Value(project.code)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cols;
            // A Null becomes an empty string and keeps its place: the values A, Null, B give
            // "A||B", so section 2 is still B.
            for (int i = 0; i < rs->FieldCount(); ++i) cols << vb::Trim(vb::CStr(vb::Nz(rs->Fields(i).Value(), Value(QString()))));
            out << cols.join(u'|');
        }
        return out;
    }
};

TEST_F(DamExecutionListSampleTest, TheSampleListsOfBirdsAmphibiansInsectsAndPlankton)
{
    // method and equipment hold column names of the group's third list, not values.
    const struct {
        int group;
        const char* word;
        const char* method;
        const char* equipment;
    } cases[] = {
        {4, "鳥類", "調査方法", "構造"},
        {5, "両爬哺", "調査手法", "使用機材"},
        {6, "昆虫", "採集方法", "規格"},
        {7, "プランクトン", "調査方法", "構造"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        startSample(SampleEdition::Dam, c.group);
        // A fatal assertion inside a helper ends only that helper, so the test has to look for it
        // and return by itself.
        if (HasFatalFailure()) return;
        runAggregation(c.group);
        if (HasFatalFailure()) return;
        startLibrary();
        if (HasFatalFailure()) return;
        const QString t = U("T_%1_調査実施状況一覧表_").arg(U(c.word));
        const QStringList districts = rowsOf(t + U("1"), U("ダム湖環境エリア区分, 地区番号, 地区名"));
        const QStringList rounds = rowsOf(t + U("2"), U("調査回"));
        // 出力順 comes first, so section 0 is the number expected in the sheet's column 1, and the
        // method moves to section 1.
        const QStringList methods = rowsOf(t + U("3"), U("出力順, %1, %2").arg(U(c.method), U(c.equipment)));
        ASSERT_FALSE(districts.isEmpty());
        ASSERT_FALSE(rounds.isEmpty());
        // A section has ten rows on a page. An eleventh entry would open a second page, and the
        // fixed row offsets and one-page checks below would no longer fit.
        ASSERT_LE(districts.size(), 10);
        ASSERT_LE(rounds.size(), 10);
        ASSERT_LE(methods.size(), 10);
        ASSERT_FALSE(methods.isEmpty());
        for (const QString& d : districts) EXPECT_FALSE(d.section(u'|', 0, 0).isEmpty()) << "the run keeps the reservoir area: " << d.toStdString();
        for (const QString& m : methods) EXPECT_FALSE(m.section(u'|', 1, 1).isEmpty()) << "the method is named: " << m.toStdString();
        if (c.group == 7) {
            // The plankton method's name is the entry window's choice (the collection-method master).
            EXPECT_EQ(methods, (QStringList{U("1|採水法|バンドーン採水器 3L"), U("2|ネット法（鉛直曳き）|北原式定量ネット NXX13")}));
            EXPECT_EQ(rowsOf(t + U("1"), U("地区番号, 調査方法No")), (QStringList{U("PL-1|1,2"), U("PL-2|1")}));
        }

        label = QString::number(c.group);
        const QString path = run(1, 12, kSheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kSheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 7), ReportLib.KihonData.ダム名);
        // Without this, two empty names would pass the comparison above.
        EXPECT_FALSE(ws->text(2, 7).isEmpty());
        for (int i = 0; i < districts.size(); ++i) {
            EXPECT_EQ(ws->text(6 + i, 1), districts[i].section(u'|', 0, 0)) << i;
            EXPECT_EQ(ws->text(6 + i, 3), districts[i].section(u'|', 1, 1)) << i;
            EXPECT_EQ(ws->text(6 + i, 4), districts[i].section(u'|', 2, 2)) << i;
        }
        for (int i = 0; i < rounds.size(); ++i) EXPECT_EQ(ws->text(18 + i, 1), rounds[i]) << i;
        // The tenth method, i = 9, stands in row 39, the last row of the print area.
        for (int i = 0; i < methods.size(); ++i) {
            EXPECT_EQ(ws->text(30 + i, 1), methods[i].section(u'|', 0, 0)) << i;
            EXPECT_EQ(ws->text(30 + i, 2), methods[i].section(u'|', 1, 1)) << i;
            EXPECT_EQ(ws->text(30 + i, 4), methods[i].section(u'|', 2, 2)) << i;
        }
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$J$39"));
        expectReaderSheet(path, kSheet);
        expectPrintedPages(path, 1);
        closeProject();
    }
}

}  // namespace dam_execution_list_sample_test
}  // namespace fendle::test
