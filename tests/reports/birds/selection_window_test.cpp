// The bird field sheets, lists and the dam confirmation list as a surveyor makes
// them: the selection window (出力帳票選択) of each edition's aggregated bird
// project lists the reports of that edition, and choosing them and pressing
// 帳票ファイル作成 writes one workbook each, none answered as not yet built.

#include "reports/birds/BirdReportFixture.h"

#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace fendle::test {
namespace {

class BirdSelectionTest : public BirdReportTest {
protected:
    struct Part {
        int yosiki;
        std::vector<int32_t> ids;
    };
    void makeThroughTheWindow(const std::vector<Part>& parts)
    {
        ASSERT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
        report->ShowXlsSelect(project.code);
        f_XlsSelect* w = ReportLib.XlsSelectForm.data();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(fendle::test::WaitExposed(w));
        for (const Part& part : parts) {
            SCOPED_TRACE(part.yosiki);
            const QStringList chosen = ChooseReports(w, part.yosiki, part.ids);
            ASSERT_EQ(chosen.size(), int(part.ids.size()));
            for (const QString& name : chosen) QFile::remove(workbookPath(name));
            MakeChosenReports(w);
            if (HasFatalFailure()) return;
            for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
        }
    }
};

TEST_F(BirdSelectionTest, TheRiverWindowMakesTheFieldRecordsListsAndMaps)
{
    startRiver();
    makeThroughTheWindow({{0, {401, 402}}, {1, {401, 403, 405, 406}}, {2, {402}}});
}

TEST_F(BirdSelectionTest, TheDamWindowMakesTheFieldSheetsListsMapsAndTheConfirmationList)
{
    startDam();
    makeThroughTheWindow({{0, {401, 402}}, {1, {409, 411, 413}}, {2, {402, 407}}});
}

TEST_F(BirdSelectionTest, TheRiverWindowMakesTheLongitudinalTables)
{
    startRiver();
    makeThroughTheWindow({{2, {403, 404, 405, 406}}});
}

TEST_F(BirdSelectionTest, TheRiverWindowMakesThePeriodsTheImportantSpeciesAndTheColonyYears)
{
    startRiver();
    makeThroughTheWindow({{1, {408}}, {2, {1, 401}}});
}

TEST_F(BirdSelectionTest, TheDamWindowMakesThePeriodsAndTheColonyYears)
{
    startDam();
    makeThroughTheWindow({{1, {408}}, {2, {401}}});
}

}  // namespace
}  // namespace fendle::test
