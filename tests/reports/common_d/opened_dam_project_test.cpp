// A dam project opened as a surveyor opens it (its row of the main window's
// list, データ編集, the group data menu completing the names) and aggregated
// by the run itself: the output file's survey header row carries the
// project's region, office, water system, dam and year, and a dam sheet's
// header (the important-species list) prints them under its captions.

#include "reports/SampleReportFixture.h"
#include "reports/sheets/common/ImportantSpeciesLists.h"

#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

namespace fendle::test {
namespace opened_dam_project_test {

class OpenedDamProjectTest : public SampleReportTest {
protected:
    OpenedDamProjectTest() : SampleReportTest(QStringLiteral("opened_dam")) {}
};

TEST_F(OpenedDamProjectTest, TheHeaderRowAndADamSheetNameTheProjectOpenedFromTheMainWindow)
{
    openSample(SampleEdition::Dam, 1);
    ASSERT_FALSE(HasFatalFailure());
    // The run itself, not the cache: the project opened from the main window.
    const QString error = AggregateSampleProject(*sample, 1);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    openOutput();
    ASSERT_FALSE(HasFatalFailure());

    // What the surveyor chose in the header form of the dam project (the
    // sample's region and office, 豊平峡ダム of the dam master in the 石狩川
    // system) and the survey year.
    const QStringList expected = {QStringLiteral("北海道開発局"), QStringLiteral("札幌開発建設部"), QStringLiteral("石狩川"),
                                  QStringLiteral("豊平峡ダム"), QStringLiteral("2026")};
    auto rs = output->OpenRecordset(QStringLiteral("SELECT 地整_都道府県名, 事務所_部局名, 水系名, ダム名, 調査年度, 調査管理番号 "
                                                   "FROM T_調査基本情報_ダム湖 WHERE 業務コード = ?"),
                                    kRsReadOnly, {Value(project.code)});
    ASSERT_FALSE(rs->Eof()) << "no survey header row";
    QStringList row;
    for (int i = 0; i < 5; ++i) row << vb::CStr(vb::Nz(rs->Fields(i).Value(), Value(QString())));
    EXPECT_EQ(row, expected);
    EXPECT_EQ(rs->Fields(5).StrOr(), project.kanri);
    rs.reset();

    // A dam sheet: the captions of its header and the values under them.
    startLibrary();
    ASSERT_FALSE(HasFatalFailure());
    label = QStringLiteral("header");
    const QString path = run(2, 1, QStringLiteral("重要種一覧表"));
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, QStringLiteral("重要種一覧表"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const SurveyHeaderLayout& h = kImportantDamList.header;
    const long columns[] = {h.regionColumn, h.officeColumn, h.waterSystemColumn, h.riverOrDamColumn, h.yearColumn};
    const QStringList captions = {QStringLiteral("地方整備局等"), QStringLiteral("事務所"), QStringLiteral("水系名"),
                                  QStringLiteral("ダム名"), QStringLiteral("調査年度")};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ws->text(1, int(columns[i])), captions[i]) << columns[i];
        EXPECT_EQ(ws->text(2, int(columns[i])), expected[i]) << columns[i];
    }
    EXPECT_NE(ws->text(3, 1), QStringLiteral("対象データがありません")) << "the sample's important species";
    expectPrintedPages(path, int(ws->rowBreaks().size() + 1) * int(ws->columnBreaks().size() + 1));
}

}  // namespace opened_dam_project_test
}  // namespace fendle::test
