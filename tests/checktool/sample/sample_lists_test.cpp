// The checking tool started on the sample survey of each edition (whole
// projects entered through the main program's windows): the check windows
// list its projects, and the project record reads them with the names of
// their office, water system, river and dam.

#include "checktool/ToolFixture.h"

#include "checktool/shell/CheckWindows.h"
#include "checktool/shell/ProjectRecord.h"
#include "checktool/shell/ToolWindows.h"
#include "platform/ui/SpreadGrid.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Runs the same test once for each edition, on that edition's sample databases.
class SampleListTest : public ToolFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    // googletest calls this once before the first test of the suite, so both editions share one
    // preparation of the surveys.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
};

TEST_P(SampleListTest, TheSampleProjectsAreListedAndReadWhole)
{
    const bool dam = GetParam() == SampleEdition::Dam;
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    // the tool's settings point at the sample's files
    const SystemConfig paths = AppConfig;
    AppConfig.BCode = QStringLiteral("11111111");
    ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
    setEdition(dam ? 1 : 0);
    f_Main* w = start();
    ASSERT_TRUE(w);
    EXPECT_EQ(AppDb.InputDb->Name(), paths.InputDbPath);

    QTest::mouseClick(w->cmdCheck[1], Qt::LeftButton);
    auto* list = qobject_cast<CheckWindow*>(FindToolWindow(QStringLiteral("f_ChkHinsitu")));
    ASSERT_TRUE(list);
    const std::vector<SampleProject>& projects = sample.survey().projects;
    // With no projects the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(projects.empty());
    EXPECT_EQ(list->ssList->MaxRows(), static_cast<int>(projects.size()));
    for (const SampleProject& p : projects) {
        SCOPED_TRACE(p.name.toStdString());
        int row = 0;
        // Grid rows count from 1, so a row still 0 after the search means that the project was not
        // listed.
        for (int r = 1; r <= list->ssList->MaxRows(); ++r)
            if (list->ssList->GetText(ProjectListWindow::kColCode, r) == QString::number(p.code)) row = r;
        ASSERT_GT(row, 0) << "not listed";
        EXPECT_EQ(list->ssList->GetText(ProjectListWindow::kColKanriNo, row), p.kanri);
        EXPECT_EQ(list->ssList->GetText(ProjectListWindow::kColName, row), p.name);
        EXPECT_EQ(list->ssList->GetText(ProjectListWindow::kColYear, row), QString::number(p.year));

        GyomuData g;
        ASSERT_TRUE(GetDBGyomuData(p.code, g));
        EXPECT_EQ(g.KanriNo, p.kanri);
        EXPECT_EQ(g.BCode, p.group);
        const QString table = ProjectTableName();
        // The expected office name comes from a join written here and not from the lookup under
        // test. It matches office index and region together. The table name depends on the edition
        // and is set into the text, while the project code is bound.
        const Value office = AppDb.InputDb->Scalar(
            QStringLiteral("SELECT 事務所名 FROM 事務所マスタ INNER JOIN %1 ON 事務所マスタ.事務所Index = %1.事務所コード "
                           "AND 事務所マスタ.地整都道府県コード = %1.地整コード WHERE %1.業務コード = ?")
                .arg(table),
            {Value(static_cast<int>(p.code))});
        // No row or a NULL would give no text to compare, so this stops the test first.
        ASSERT_TRUE(office.isString());
        EXPECT_EQ(g.JimName, office.rawString());
        EXPECT_FALSE(g.SuikeiName.isEmpty());
        EXPECT_FALSE(g.KsnName.isEmpty());
        // Holds both ways: the dam edition must have a dam name and the river edition must not.
        EXPECT_EQ(g.DamName.isEmpty(), !dam);
    }
    EXPECT_EQ(boxes.count(), 0);
    screenshot(list, QStringLiteral("f_ChkHinsitu_sample_%1.png").arg(SampleEditionName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleListTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             // googletest allows only letters, digits and underscores in these
                             // names, so SampleEditionName has to keep to them.
                             return SampleEditionName(info.param).toStdString();
                         });

}  // namespace
}  // namespace fendle::test
