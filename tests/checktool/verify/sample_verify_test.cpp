// Verification of the sample survey of each edition (whole projects entered
// through the main program's windows): the verifier signs off in f_Shousa,
// each project's check sheet is closed as after an import, and f_Print
// prints the forms of all of them into one PDF file.

#include "checktool/verify/VerifyFixture.h"

#include "checktool/shell/ToolWindows.h"
#include "checktool/verify/PrintWindow.h"
#include "checktool/verify/VerifierSignOffForm.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/ModalDriver.h"
#include "support/SampleSurvey.h"

#include <QLabel>
#include <QLineEdit>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Carries one scenario through a single main window, once for each edition. The sign-off goes into
// the database first, then the check flags of the projects, and the printing comes last because
// its forms are expected to show both. The test parameter picks the sample database, the index
// passed to startIn and manualFlags, and the names of the output files. The forms are checked
// twice: as the values placed in the print spool, compared with the project records, and as text
// read back from the PDF.
class SampleVerifyTest : public VerifyFixture, public ::testing::WithParamInterface<SampleEdition> {
public:
    // Runs once before the first edition, so both parameters share the prepared surveys.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
};

TEST_P(SampleVerifyTest, TheSampleProjectsAreSignedCheckedAndPrinted)
{
    const bool dam = GetParam() == SampleEdition::Dam;
    SampleDatabases sample(GetParam(), false);
    ASSERT_TRUE(sample.ok()) << sample.error().toStdString();
    AppConfig.BCode = QStringLiteral("11111111");
    ASSERT_TRUE(SetIniDataIn(prog.path() + u'/'));
    f_Main* w = startIn(dam ? 1 : 0);
    ASSERT_TRUE(w);
    installCheckForm();
    const std::vector<SampleProject>& projects = sample.survey().projects;
    // With no projects the loops below would pass without checking anything.
    ASSERT_FALSE(projects.empty());

    // the verifier signs off
    QTest::mouseClick(w->optMode[0], Qt::LeftButton);
    QTest::mouseClick(w->cmdSyousa, Qt::LeftButton);
    // The cast gives null both when no window is found and when it is of another class, so the
    // assertion after it covers both.
    auto* sign = qobject_cast<f_Shousa*>(FindToolWindow(QStringLiteral("f_Shousa")));
    ASSERT_TRUE(sign);
    type(sign->deHSDate, QStringLiteral("2024/02/15"));
    type(sign->txtHSName, QStringLiteral("国土　照査"));
    type(sign->txtHTName, QStringLiteral("河川　担当"));
    QTest::mouseClick(sign->cmdSave, Qt::LeftButton);
    // A disabled button is the sign of a completed save; a refused or failed one leaves it
    // enabled.
    ASSERT_FALSE(sign->cmdSave->isEnabled());
    sign->close();

    // each project's check sheet, the first one worked through the window
    for (size_t i = 0; i < projects.size(); ++i) {
        const SampleProject& sp = projects[i];
        SCOPED_TRACE(sp.name.toStdString());
        if (i == 0) {
            // The handler has to be in place before ShowCheckSheet opens the modal window. Its
            // reference to sp stays valid because that call returns within the same pass of the
            // loop.
            OnModal<f_Check>([this, &sp, dam](f_Check* s) {
                EXPECT_EQ(s->Label4[0]->text(), sp.name);
                EXPECT_EQ(s->Label4[3]->text(), QString::number(sp.year) + QStringLiteral("年度"));
                // Clicks near the left edge, because the default point is the centre of the
                // widget, which can lie outside the part that toggles a wide check box.
                for (QCheckBox* box : s->Check1) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
                screenshot(s, QStringLiteral("f_Check_sample_%1.png").arg(dam ? QStringLiteral("dam") : QStringLiteral("river")));
                QTest::mouseClick(s->cmdExit, Qt::LeftButton);
            });
            EXPECT_TRUE(ShowCheckSheet(sheetData(sp.code), w));
        } else {
            ASSERT_TRUE(saveSheet(sp.code, kAllTicked));
        }
        // Holds both ways to the same result: ticking the boxes by hand must store the flags that
        // saveSheet was given.
        EXPECT_EQ(manualFlags(sp.code, dam ? 1 : 0), kAllTicked);
    }

    // every project printed, in list order
    QTest::mouseClick(w->cmdChkPrint[0], Qt::LeftButton);
    auto* p = qobject_cast<f_Print*>(FindToolWindow(QStringLiteral("f_Print")));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ssList->MaxRows(), static_cast<int>(projects.size()));
    p->ssList->selectAll();
    ASSERT_TRUE(p->cmdPrint->isEnabled());
    // With several projects a question comes up during the printing, so the Yes is queued before
    // the click that starts it.
    if (projects.size() > 1) boxes.answer(vbYes);
    QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("終了しました。"));
    ASSERT_EQ(PrintSpool().size(), projects.size());
    for (int r = 1; r <= p->ssList->MaxRows(); ++r) {
        int32_t code = 0;
        ASSERT_TRUE(p->RowCode(r, code));
        GyomuData g;
        ASSERT_TRUE(GetDBGyomuData(code, g));
        // Grid rows count from 1 and spool entries from 0, so row 1 is compared with entry 0.
        const QHash<QString, QString>& placed = PrintSpool()[static_cast<size_t>(r - 1)].placed;
        SCOPED_TRACE(g.GName.toStdString());
        EXPECT_EQ(placed.value(QStringLiteral("Data1")), g.GName);
        EXPECT_EQ(placed.value(QStringLiteral("Data2")), g.KsnName);
        // A placeholder missing from the hash also reads as an empty string, so an empty name
        // would match it unnoticed.
        EXPECT_FALSE(g.KsnName.isEmpty());
        EXPECT_EQ(placed.value(QStringLiteral("Data3")), g.JimName);
        EXPECT_FALSE(g.JimName.isEmpty());
        EXPECT_EQ(placed.value(QStringLiteral("Data4")), g.TDate);
        EXPECT_EQ(placed.value(QStringLiteral("Data5")), g.BName);
        EXPECT_EQ(placed.value(QStringLiteral("DataChk2")), QStringLiteral("○"));
        EXPECT_EQ(placed.value(QStringLiteral("SData1")), QStringLiteral("2024/02/15"));
        EXPECT_EQ(placed.value(QStringLiteral("SData2")), QStringLiteral("国土　照査"));
        EXPECT_EQ(placed.value(QStringLiteral("SData3")), QStringLiteral("河川　担当"));
    }
    // the PDF reopened: one page per project, in list order, each with its own project and the sign-off
    const QStringList pages = pdfPages(pdfAnswer);
    ASSERT_EQ(pages.size(), p->ssList->MaxRows());
    for (int r = 1; r <= p->ssList->MaxRows(); ++r) {
        const QString& page = pages[r - 1];
        const QString name = p->ssList->GetText(ProjectListWindow::kColName, r).remove(u' ').remove(u'\u3000');
        EXPECT_TRUE(page.contains(QStringLiteral("調査名") + name)) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("照査日2024/02/15照査者国土照査担当者河川担当"))) << page.toStdString();
        EXPECT_EQ(page.count(QStringLiteral("○")), 5);
    }
    // A failed EXPECT still lets the PDF be kept for a look; a failed ASSERT returns before this.
    KeepOutput(pdfAnswer, QStringLiteral("照査結果_sample_%1.pdf").arg(SampleEditionName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleVerifyTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of ASCII letters, digits or underscores.
                             return SampleEditionName(info.param).toStdString();
                         });

}  // namespace
}  // namespace fendle::test
