// A surveyor opens the finished flora project of the sample survey from the
// main window: the whole field chain is open, the round and result forms
// show what was entered, and the important-species list of the results menu
// acquires the project's important plants.

#include "entry/plants/PlantMenus.h"
#include "entry/plants/PlantResultForm.h"
#include "entry/plants/PlantRoundForm.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/ui/SpreadGrid.h"
#include "species/DesignationSelection.h"
#include "species/ImportantSpeciesList.h"
#include "support/ImportantSpeciesAcquisition.h"
#include "support/ModalDriver.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

class SampleFloraTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
    // The flora project opened from the main window's list.
    All_Main* openFlora()
    {
        const int32_t code = db->survey().project(3).code;
        EXPECT_GT(code, 0);
        return OpenGroupDataMenu(code, dam());
    }
    void keep(QWidget* w, const QString& name)
    {
        const QString path = prog.file(name);
        w->grab().save(path);
        KeepOutput(path, name);
    }
};

TEST_P(SampleFloraTest, TheFieldChainIsOpenAndTheFormsShowWhatWasEntered)
{
    ScriptedMessages boxes;
    All_Main* menu = openFlora();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    auto* genti = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Syo_M_Genti")));
    ASSERT_NE(genti, nullptr);
    for (int step : {0, 16, 1, 2}) EXPECT_TRUE(genti->Command1(step)->isEnabled()) << "step " << step;

    QTest::mouseClick(genti->Command1(1), Qt::LeftButton);
    auto* rounds = qobject_cast<Syo_G_Kai_Sou*>(FindOpenForm(QStringLiteral("Syo_G_Kai_Sou")));
    ASSERT_NE(rounds, nullptr);
    // two periods of the river edition's three districts (the third has no round), of the dam edition's two
    EXPECT_EQ(rounds->SS_Kai->MaxRows(), dam() ? 4 : 6);
    EXPECT_EQ(rounds->Txt_GISLinkKey->text().left(3), dam() ? QStringLiteral("DSF") : QStringLiteral("RSF"));
    EXPECT_EQ(rounds->SS_Tanto->GetText(2, 2), QStringLiteral("森川茂"));
    keep(rounds, QStringLiteral("sample-flora-rounds-%1.png").arg(SampleEditionName(GetParam())));
    rounds->close();

    QTest::mouseClick(genti->Command1(2), Qt::LeftButton);
    auto* results = qobject_cast<Syo_G_Kekka_Sou*>(FindOpenForm(QStringLiteral("Syo_G_Kekka_Sou")));
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->SS_Kai->MaxRows(), 4);
    EXPECT_EQ(results->vaSpread1->DataRowCnt(), 4);
    EXPECT_EQ(results->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 3), QStringLiteral("タコノアシ"));
    EXPECT_FALSE(results->Command1[0]->isEnabled());
    keep(results, QStringLiteral("sample-flora-results-%1.png").arg(SampleEditionName(GetParam())));
    results->close();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

TEST_P(SampleFloraTest, TheImportantSpeciesListAcquiresTheImportantPlants)
{
    ScriptedMessages boxes;
    All_Main* menu = openFlora();
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(menu->Command1[3], Qt::LeftButton);
    QApplication::processEvents();
    auto* seiri = qobject_cast<StageMenu*>(FindOpenForm(QStringLiteral("Syo_M_Seiri")));
    ASSERT_NE(seiri, nullptr);
    // The designations of the two important plants (VU and NT).
    const QStringList names = AcquireImportantSpecies(seiri, {QStringLiteral("60001"), QStringLiteral("70001")}, boxes);
    EXPECT_TRUE(names.contains(QStringLiteral("タコノアシ"))) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("カワラノギク"))) << names.join(u',').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("ヨシ")));
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleFloraTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
